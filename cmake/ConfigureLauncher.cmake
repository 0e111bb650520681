# Run by cmake --install: writes the launcher with the program's installed
# path in its Exec line. A path with blanks or other special characters is
# quoted as the desktop entry format asks.
set(path "${CMAKE_INSTALL_PREFIX}/${TINTROLLA_BINDIR}/tintrolla")
if(path MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
  string(REPLACE "\\" "\\\\" path "${path}")
  string(REPLACE "\"" "\\\"" path "${path}")
  string(REPLACE "`" "\\`" path "${path}")
  string(REPLACE "$" "\\$" path "${path}")
  # The value itself is an escaped string: each backslash is written twice.
  string(REPLACE "\\" "\\\\" path "${path}")
  set(path "\"${path}\"")
endif()
set(TINTROLLA_EXEC "${path}")
configure_file("${TINTROLLA_DESKTOP_IN}" "${TINTROLLA_DESKTOP_OUT}" @ONLY)
