# Fails when a text of the sources has no finished translation in one of the
# translation files. Each file is brought up to date with the sources in a
# copy (new texts come in unfinished, texts gone are dropped) and compiled;
# the compiler counts what is unfinished or empty.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(problems "")
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  get_filename_component(base ${ts} NAME_WE)
  set(copy ${WORK_DIR}/${name})
  file(COPY_FILE ${ts} ${copy})
  execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations none ${SOURCE_DIRS} -ts ${copy}
                  RESULT_VARIABLE updated OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT updated EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${out}")
  endif()
  execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK_DIR}/${base}.qm
                  RESULT_VARIABLE released OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT released EQUAL 0)
    message(FATAL_ERROR "lrelease failed on ${name}:\n${report}")
  endif()
  if(report MATCHES "([1-9][0-9]*) unfinished" OR report MATCHES "Ignored ([0-9]+) untranslated")
    string(APPEND problems "${name}: ${report}\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "Translations are missing or unfinished:\n${problems}"
                      "Run scripts/update-translations.sh and translate what it marks unfinished.")
endif()
file(TOUCH ${STAMP})
