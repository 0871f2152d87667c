# Adds a target that writes the exports of kalvor.h to a file, in one of the forms of exports.awk.
function(kalvor_export_list target form output)
  set(script ${PROJECT_SOURCE_DIR}/cmake/exports.awk)
  set(header ${PROJECT_SOURCE_DIR}/include/kalvor/kalvor.h)
  add_custom_command(OUTPUT ${output} COMMAND awk -v form=${form} -f ${script} ${header} > ${output}
                     DEPENDS ${script} ${header} VERBATIM)
  add_custom_target(${target} DEPENDS ${output})
endfunction()
