# Copies files/ and draws what pictures/*.txt describe. The tool itself knows what has changed.
add_custom_target(content_art
                  COMMAND sixfold-art ${CMAKE_CURRENT_LIST_DIR} ${SIXFOLD_CONTENT_DIR}
                  COMMENT "Drawing the sample world"
                  VERBATIM)
add_dependencies(content content_art)
