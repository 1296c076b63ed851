#pragma once

#include "Classes/ui/servant/Roster.h"
#include "Classes/ui/widgets/TabBar.h"

/// The job tabs of the servant hall and the handbook, each with the job that it lists.
inline constexpr TabBar::Tab kJobTabs[] = {{"dyimg_job0", Roster::kAllJobs},
                                           {"dyimg_job1", 1},
                                           {"dyimg_job2", 4},
                                           {"dyimg_job3", 2},
                                           {"dyimg_job4", 3},
                                           {"dyimg_job5", 6},
                                           {"dyimg_job6", 7},
                                           {"dyimg_job7", 5}};
