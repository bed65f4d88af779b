# Writes a C++ source that defines SYMBOL (a `const char* const`, declared in HEADER) as the text of the JSON
# file INPUT, NUL-terminated; a file that is not valid JSON fails the build. The bytes go in as character escapes, so no
# text in the file can end or bend a string literal.
# Run: cmake -DINPUT=<file> -DOUTPUT=<.cpp> -DHEADER=<include path> -DSYMBOL=<qualified name> -P EmbedJson.cmake
foreach(required INPUT OUTPUT HEADER SYMBOL)
  if(NOT ${required})
    message(FATAL_ERROR "EmbedJson: pass -D${required}=...")
  endif()
endforeach()

file(READ "${INPUT}" text)
string(JSON type ERROR_VARIABLE problem TYPE "${text}")
if(problem)
  message(FATAL_ERROR "${INPUT}: not valid JSON: ${problem}")
endif()

file(READ "${INPUT}" bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp" "// Generated from ${INPUT} at build time; edit that file instead.
#include \"${HEADER}\"

namespace {
constexpr char kEmbedded[] = {${bytes}0};
}  // namespace

const char* const ${SYMBOL} = kEmbedded;
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
