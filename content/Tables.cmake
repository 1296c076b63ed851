# Packs each tables/<stem>.csv, or the files of each folder tables/<stem>/, into table/<stem>.bin.
block()
  set(source_dir ${CMAKE_CURRENT_LIST_DIR}/tables)
  set(output_dir ${SIXFOLD_CONTENT_DIR}/table)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/*.csv)
  foreach(source ${sources})
    string(REGEX MATCH "^[^/.]+" stem ${source})
    list(APPEND stems ${stem})
    list(APPEND sources_of_${stem} ${source_dir}/${source})
  endforeach()
  list(REMOVE_DUPLICATES stems)

  foreach(stem ${stems})
    add_custom_command(
      OUTPUT ${output_dir}/${stem}.bin
      COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
      COMMAND sixfold-tablepack ${stem} ${output_dir}/${stem}.bin ${sources_of_${stem}}
      DEPENDS sixfold-tablepack ${sources_of_${stem}}
      COMMENT "Packing table/${stem}.bin"
      VERBATIM)
    list(APPEND outputs ${output_dir}/${stem}.bin)
  endforeach()

  add_custom_target(content_tables DEPENDS ${outputs})
  add_dependencies(content content_tables)
endblock()
