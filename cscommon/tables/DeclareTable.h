#pragma once

#include "cscommon/tables/Table.h"

/// Declares a table from the list of its columns, in the order of the file:
///
///     SIXFOLD_TABLE(Job, "job", JOB, (int, JOB) (string, ICON));
///
/// gives the row `JobElement` (a field for each column, and `valid`) and the table `JobTable` over
/// "job.bin", keyed by `JOB`, with `getJobElement(key)`, `isHasJobElement(key)` and
/// `getAllJobElement()`. A missing key gives the default row. A column is one of:
///
///     (int, NAME)               -1 in the default row
///     (int, NAME, 0)            another value in the default row
///     (string, NAME)            a std::string_view into the table, empty in the default row
///     (string, NAME, "dir/")    a file name; the folder is put in front when it is loaded
///     (again, NAME)             an int column whose name an earlier one has; the field is
///     NAMEAgain
///
/// Names are spelt as in the files, mistakes included. A new table also needs its place in the load
/// order (Catalogue.cpp).
#define SIXFOLD_TABLE(Name, stem, keyColumn, columnList)                               \
  struct Name##Element {                                                               \
    SIXFOLD_EACH(SIXFOLD_FIELDS_A columnList)                                          \
    bool valid = false;                                                                \
                                                                                       \
    using Key = decltype(keyColumn);                                                   \
    const Key& key() const { return keyColumn; }                                       \
                                                                                       \
    template <class Row, class Visitor>                                                \
    static void forEachCell(Row& row, Visitor visit) {                                 \
      SIXFOLD_EACH(SIXFOLD_VISITS_A columnList)                                        \
    }                                                                                  \
  };                                                                                   \
  class Name##Table : public table::Table<Name##Table, Name##Element> {                \
   public:                                                                             \
    static constexpr const char* kStem = stem;                                         \
    const Name##Element& get##Name##Element(KeyView key) const { return find(key); }   \
    bool isHas##Name##Element(KeyView key) const { return find(key).valid; }           \
    const std::vector<Name##Element>& getAll##Name##Element() const { return rows(); } \
  }

#define SIXFOLD_FIELD_int(name, ...) int name = SIXFOLD_FIRST(__VA_OPT__(__VA_ARGS__, ) - 1);
#define SIXFOLD_FIELD_string(name, ...) std::string_view name;
#define SIXFOLD_FIELD_again(name) int name##Again = -1;
#define SIXFOLD_FIRST(first, ...) first

#define SIXFOLD_VISIT_int(name, ...) visit(#name, row.name);
#define SIXFOLD_VISIT_string(name, ...) visit(#name, row.name __VA_OPT__(, ) __VA_ARGS__);
#define SIXFOLD_VISIT_again(name) visit(#name, row.name##Again);

// A list "(a)(b)(c)" is walked by two macros that each expand one column and leave the other's name
// in front of the next. SIXFOLD_EACH turns the name left over at the end into an empty macro.
#define SIXFOLD_EACH(...) SIXFOLD_CLOSE(__VA_ARGS__)
#define SIXFOLD_CLOSE(...) __VA_ARGS__##_END

#define SIXFOLD_FIELDS_A(kind, ...) SIXFOLD_FIELD_##kind(__VA_ARGS__) SIXFOLD_FIELDS_B
#define SIXFOLD_FIELDS_B(kind, ...) SIXFOLD_FIELD_##kind(__VA_ARGS__) SIXFOLD_FIELDS_A
#define SIXFOLD_FIELDS_A_END
#define SIXFOLD_FIELDS_B_END

#define SIXFOLD_VISITS_A(kind, ...) SIXFOLD_VISIT_##kind(__VA_ARGS__) SIXFOLD_VISITS_B
#define SIXFOLD_VISITS_B(kind, ...) SIXFOLD_VISIT_##kind(__VA_ARGS__) SIXFOLD_VISITS_A
#define SIXFOLD_VISITS_A_END
#define SIXFOLD_VISITS_B_END
