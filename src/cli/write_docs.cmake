# cmake -DTAVO=... -DMANUAL=... -DCOMPLETION=... -P write_docs.cmake
# The manual page is compressed as Debian keeps them (gzip -9n: no name or time stamp inside).
execute_process(COMMAND ${TAVO} help --manual-page COMMAND gzip -9n
                OUTPUT_FILE ${MANUAL} RESULTS_VARIABLE results)
execute_process(COMMAND ${TAVO} help --bash-completion
                OUTPUT_FILE ${COMPLETION} RESULTS_VARIABLE completion_result)
list(APPEND results ${completion_result})
foreach(result IN LISTS results)
    if(NOT result EQUAL 0)
        file(REMOVE ${MANUAL} ${COMPLETION})
        message(FATAL_ERROR "tavo could not write its manual page and completion: ${results}")
    endif()
endforeach()
