# The layers of the program as include paths. Every library target puts on its users'
# include path only its own folder: a folder of links build/layers/TARGET/ that holds
# FOLDER (a link to the source folder) or, with FILES, links to the headers named. Includes
# keep their "folder/file.h" spelling, and an include of a folder that a target neither is
# nor links to fails to compile: the build itself keeps the dependencies pointing down.
#
#   vrnw_layer(TARGET FOLDER)                   the whole source folder
#   vrnw_layer(TARGET FOLDER FILES GLOB...)     the headers of FOLDER matching the globs
#                                               (a folder shared with other targets)
function(vrnw_layer target folder)
  cmake_parse_arguments(arg "" "" "FILES" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  if(arg_FILES)
    file(MAKE_DIRECTORY ${root}/${folder})
    set(patterns)
    foreach(pattern ${arg_FILES})
      list(APPEND patterns ${CMAKE_SOURCE_DIR}/${folder}/${pattern})
    endforeach()
    # Looked up again at every build, so a new header is found without a manual re-run.
    file(GLOB headers CONFIGURE_DEPENDS ${patterns})
    foreach(header ${headers})
      get_filename_component(name ${header} NAME)
      file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
    endforeach()
  else()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
