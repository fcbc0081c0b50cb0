# Lists each content group with the size and the hash that its bundle must have.

set(rows "")
foreach(group ${GROUPS})
    string(REGEX MATCH "^(.*)=(.*)$" group ${group})
    set(key ${CMAKE_MATCH_1})
    set(file ${CMAKE_MATCH_2})
    file(SIZE ${CONTENT_DIR}/${file} size)
    file(SHA256 ${CONTENT_DIR}/${file} hash)
    list(APPEND rows "  {\"key\": \"${key}\", \"file\": \"${file}\", \"size\": ${size}, \"sha256\": \"${hash}\"}")
endforeach()
list(JOIN rows ",\n" rows)
file(WRITE ${OUTPUT} "{\"groups\": [\n${rows}\n]}\n")
