# Run by CPack once the packages' files are staged, before they are packed, as Debian's dh_strip
# does: every ELF file's debug information goes to a -dbgsym package of its own package (named after
# the file's build id under /usr/lib/debug/.build-id), and the file itself is stripped of it, of the
# compiler's .comment and of what it does not need to run, with a link to its debug file.
# CPack's own -dbgsym packages name the build folder in their md5sums and lack what Debian asks of a
# package (copyright, changelog), so they are made here with dpkg-deb.
set(_staging "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
set(_out "${CPACK_PACKAGE_DIRECTORY}")
file(GLOB _components LIST_DIRECTORIES true RELATIVE "${_staging}" "${_staging}/*")
foreach(_component IN LISTS _components)
  string(TOUPPER "${_component}" _upper)
  set(_package "${CPACK_DEBIAN_${_upper}_PACKAGE_NAME}")
  if(NOT CPACK_DEBIAN_${_upper}_SPLIT_DEBUG OR _package STREQUAL "")
    continue()
  endif()
  set(_root "${_out}/dbgsym/${_package}-dbgsym")
  file(REMOVE_RECURSE "${_root}")
  set(_ids "")
  file(GLOB_RECURSE _staged LIST_DIRECTORIES false "${_staging}/${_component}/*")
  foreach(_file IN LISTS _staged)
    if(IS_SYMLINK "${_file}")
      continue()
    endif()
    file(READ "${_file}" _magic LIMIT 4 HEX)
    if(NOT _magic STREQUAL "7f454c46")
      continue()
    endif()
    # A file split already (when CPack runs the script again) keeps what it has.
    execute_process(COMMAND readelf -S "${_file}" OUTPUT_VARIABLE _sections COMMAND_ERROR_IS_FATAL ANY)
    if(NOT _sections MATCHES "\\.debug_info")
      continue()
    endif()
    execute_process(COMMAND readelf -n "${_file}" OUTPUT_VARIABLE _notes COMMAND_ERROR_IS_FATAL ANY)
    if(NOT _notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
      message(FATAL_ERROR "${_file} has no build id")
    endif()
    list(APPEND _ids "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    set(_debug "${_root}/usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
    get_filename_component(_debug_dir "${_debug}" DIRECTORY)
    file(MAKE_DIRECTORY "${_debug_dir}")
    execute_process(COMMAND objcopy --only-keep-debug --compress-debug-sections "${_file}" "${_debug}"
                    COMMAND_ERROR_IS_FATAL ANY)
    file(CHMOD "${_debug}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded "${_file}"
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND objcopy "--add-gnu-debuglink=${_debug}" "${_file}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  if(_ids STREQUAL "")
    continue()
  endif()
  list(SORT _ids)
  list(JOIN _ids " " _ids)
  # Debian's -dbgsym packages share the documentation of the package they serve.
  file(MAKE_DIRECTORY "${_root}/usr/share/doc" "${_root}/DEBIAN")
  file(CREATE_LINK "${_package}" "${_root}/usr/share/doc/${_package}-dbgsym" SYMBOLIC)
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE _arch OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND du -sk --apparent-size "${_root}/usr" OUTPUT_VARIABLE _size)
  string(REGEX MATCH "^[0-9]+" _size "${_size}")
  file(WRITE "${_root}/DEBIAN/control"
"Package: ${_package}-dbgsym
Source: ${CPACK_DEBIAN_PACKAGE_SOURCE}
Version: ${CPACK_PACKAGE_VERSION}
Architecture: ${_arch}
Maintainer: ${CPACK_PACKAGE_CONTACT}
Installed-Size: ${_size}
Depends: ${_package} (= ${CPACK_PACKAGE_VERSION})
Section: debug
Priority: optional
Multi-Arch: same
Auto-Built-Package: debug-symbols
Build-Ids: ${_ids}
Description: debug symbols for ${_package}
")
  execute_process(COMMAND sh -c "find usr -type f | LC_ALL=C sort | xargs md5sum > DEBIAN/md5sums"
                  WORKING_DIRECTORY "${_root}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND find "${_root}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build "${_root}"
                          "${_out}/${_package}-dbgsym_${CPACK_PACKAGE_VERSION}_${_arch}.ddeb"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
