# The translation check on a small program: it fails and names, with its
# context and languages, each text that is new since a language was
# translated, marked unfinished, left empty or short of a plural form, and
# names none of the finished ones nor a text the program no longer has.
#   cmake -DCHECKER=... -DLUPDATE=... -DFIXTURE=... -DWORK=... -P NamesEachUnfinishedText.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${FIXTURE}/ DESTINATION ${WORK})
execute_process(COMMAND ${CHECKER} ${LUPDATE} ${WORK}/Texts.cpp -ts ${WORK}/fizzlebead_de.ts
                        ${WORK}/fizzlebead_fr.ts
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT result EQUAL 1)
  message(FATAL_ERROR "The check ended with ${result}, not 1")
endif()

set(named
    "In Board, the text\n    \"Changed in one word\"\n  is new, not translated in: de fr\n"
    "In Board, the text\n    \"Marked \\\"unfinished\\\" by its translator\"\n  is unfinished in: de\n"
    "In Board, the text\n    \"%n balls left\"\n  is unfinished in: de\n"
    "In Menu, the text\n    \"   A new paragraph\"\n    \"over two lines\"\n  is new, not translated in: de\n"
    "In Menu, the text\n    \"Translated by nothing\"\n  is unfinished in: de\n"
    "5 texts lack a finished translation.")
foreach(text IN LISTS named)
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "Not named:\n${text}")
  endif()
endforeach()
foreach(finished "\"Kept as it was\"" "\"%n balls\"" "Changed by one word" "Gone from the program")
  string(FIND "${out}" "${finished}" at)
  if(NOT at EQUAL -1)
    message(SEND_ERROR "Named though finished or gone: ${finished}")
  endif()
endforeach()

# The files themselves are left as they were.
foreach(ts fizzlebead_de.ts fizzlebead_fr.ts)
  file(READ ${FIXTURE}/${ts} before)
  file(READ ${WORK}/${ts} after)
  if(NOT before STREQUAL after)
    message(SEND_ERROR "The check changed ${ts}")
  endif()
endforeach()
