# vx_resource_module(<target> SOURCE <file.rc> OUTPUT <name.dll> [INCLUDE_DIRS dir...])
# Compiles a resource script at build time into ${VX_RUNTIME_DIR}/<name.dll>,
# rebuilding when the script or the headers it includes change. <target> is a
# custom target that other targets can depend on.
function(vx_resource_module target)
  cmake_parse_arguments(R "" "SOURCE;OUTPUT" "INCLUDE_DIRS" ${ARGN})
  if(NOT R_SOURCE OR NOT R_OUTPUT)
    message(FATAL_ERROR "vx_resource_module: SOURCE and OUTPUT are required")
  endif()
  get_filename_component(source ${R_SOURCE} ABSOLUTE)
  set(output ${VX_RUNTIME_DIR}/${R_OUTPUT})
  set(depfile ${CMAKE_CURRENT_BINARY_DIR}/${target}.d)
  set(include_args "")
  foreach(dir ${R_INCLUDE_DIRS})
    get_filename_component(dir ${dir} ABSOLUTE)
    list(APPEND include_args -I ${dir})
  endforeach()
  add_custom_command(
    OUTPUT ${output}
    COMMAND vxrc ${source} -o ${output} ${include_args} --depfile ${depfile}
    DEPENDS ${source} vxrc
    DEPFILE ${depfile}
    COMMENT "Compiling resources ${R_OUTPUT}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
