# The game as a web page (scripts/web): kelvarn.html with kelvarn.js, the
# program (kelvarn.wasm) and its data (kelvarn.data: the data files and the
# checked level table the native build wrote into KELVARN_HOST_BUILD, and img/).
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/app/options.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS KELVARN_VERSION="${PROJECT_VERSION}")

set(web_dir ${CMAKE_SOURCE_DIR}/tools/web)
set(data_files)
set(data_options)
foreach(file pdata.dat mdata.dat m2data.dat levels.txt img)
  list(APPEND data_files ${KELVARN_HOST_BUILD}/${file})
  list(APPEND data_options "SHELL:--preload-file ${KELVARN_HOST_BUILD}/${file}@/kelvarn/${file}")
endforeach()

set_target_properties(kelvarn PROPERTIES SUFFIX ".html"
  LINK_DEPENDS "${web_dir}/shell.html;${web_dir}/pre.js;${web_dir}/library.js;${data_files}")
target_link_options(kelvarn PRIVATE
  "SHELL:--shell-file ${web_dir}/shell.html"
  "SHELL:--pre-js ${web_dir}/pre.js"
  ${data_options}
  -sENVIRONMENT=web
  -sMINIFY_HTML=0  # the page is small, and served compressed
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -lGL
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','ENV']"
  # What SDL's audio calls from JavaScript (the compiler adds it only for
  # its own copy of SDL).
  "SHELL:--js-library ${web_dir}/library.js"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=kelvarn_sdl_needs)
