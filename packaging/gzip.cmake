# cmake -DIN=... -DOUT=... -P gzip.cmake: OUT is IN compressed as Debian keeps documentation
# (gzip -9n: no file name or time stamp inside, so the same input gives the same bytes).
execute_process(COMMAND gzip -9n -c ${IN} OUTPUT_FILE ${OUT} RESULT_VARIABLE failed)
if(failed)
    file(REMOVE ${OUT})
    message(FATAL_ERROR "gzip could not compress ${IN}")
endif()
