# One word of the Manual changed in a copy of the game: its translations
# still build, and the translation test fails naming that one paragraph, and
# nothing else, in every language.
#   cmake -DSOURCE=... -DWORK=... -DGENERATOR=... -P ChangedEnglishText.cmake
file(REMOVE_RECURSE ${WORK})
file(GLOB parts LIST_DIRECTORIES true ${SOURCE}/*)
foreach(part ${parts})
  get_filename_component(name ${part} NAME)
  # The game's files, without build folders or the repository.
  if(EXISTS ${part}/CMakeCache.txt OR name MATCHES "^(\\.git|build.*)$")
    continue()
  endif()
  file(COPY ${part} DESTINATION ${WORK}/source)
endforeach()

set(manual ${WORK}/source/ui/windows/ManualWindow.cpp)
file(READ ${manual} text)
string(REPLACE "A click anywhere else only" "A click anywhere other only" changed "${text}")
if(changed STREQUAL text)
  message(FATAL_ERROR "The sentence to change is no longer in ${manual}")
endif()
file(WRITE ${manual} "${changed}")

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(result ${result} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  message("== ${what}: ${result}")
endfunction()

run("configure" ${CMAKE_COMMAND} -S ${WORK}/source -B ${WORK}/build -G ${GENERATOR}
    -DFIZZLEBEAD_BENCH=OFF)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${out}")
endif()
run("build the translations" ${CMAKE_COMMAND} --build ${WORK}/build
    --target fizzlebead_translations fizzlebead_check_translations)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The build stopped at the changed text:\n${out}")
endif()

run("the translation test" ${CMAKE_COMMAND} -E chdir ${WORK}/build ${CMAKE_CTEST_COMMAND}
    --output-on-failure -R "^check_translations$")
message("${out}")
if(result EQUAL 0)
  message(SEND_ERROR "The translation test passed with a text changed")
endif()
# The paragraph, quoted line by line, then the languages.
set(line "    \"[^\n]*\"\n")
string(CONCAT named "In Manual, the text\n(${line})*"
       "    \"[^\n]*A click anywhere other only\"\n(${line})*"
       "  is new, not translated in: de es fr it ja nl pl pt_BR ru zh_CN\n"
       "1 text lacks a finished translation\\.")
if(NOT out MATCHES "${named}")
  message(SEND_ERROR "The test does not name the changed paragraph alone in every language")
endif()
