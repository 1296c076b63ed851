#pragma once

#include "Classes/ui/kit/Layout.h"
#include "engine/widgets/TextField.h"

/// Sets up the field "dytex_<id>" of an account form. A tap on its row, "dybtn_<id>", opens the
/// keyboard too, and for as long as that is open `form` lies at `raised`, clear of it.
engine::TextField* setUpFormField(const Layout& layout, const std::string& id, engine::Node& form,
                                  engine::Vec2 raised);
