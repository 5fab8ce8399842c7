# Run by CPack on Windows packages, twice: before packing (CPACK_PRE_BUILD_SCRIPTS), it signs the
# program in the staging folder, so that the ZIP and the installer both carry the signed copy;
# after packing (CPACK_POST_BUILD_SCRIPTS), it signs the installer. The certificate is the PKCS#12
# file KUBOLAN_SIGN_PKCS12 names, its password the first line of KUBOLAN_SIGN_PASSWORD_FILE,
# which osslsigncode reads itself, so the password is on no command line, in no log and in no
# file of the build. KUBOLAN_SIGN_TIMESTAMP_URL, where set, names a time-stamp server.
set(pkcs12 "$ENV{KUBOLAN_SIGN_PKCS12}")
set(password_file "$ENV{KUBOLAN_SIGN_PASSWORD_FILE}")
if(pkcs12 STREQUAL "" OR password_file STREQUAL "")
    if(NOT CPACK_PACKAGE_FILES)
        message(STATUS "CPack: ${CPACK_GENERATOR} package not signed: set KUBOLAN_SIGN_PKCS12 and KUBOLAN_SIGN_PASSWORD_FILE to sign")
    endif()
    return()
endif()
find_program(OSSLSIGNCODE osslsigncode REQUIRED)

function(sign file)
    set(timestamp)
    if(NOT "$ENV{KUBOLAN_SIGN_TIMESTAMP_URL}" STREQUAL "")
        set(timestamp -ts "$ENV{KUBOLAN_SIGN_TIMESTAMP_URL}")
    endif()
    execute_process(
        COMMAND ${OSSLSIGNCODE} sign -pkcs12 "${pkcs12}" -readpass "${password_file}" -h sha256
                -n "${CPACK_PACKAGE_NAME}" ${timestamp} -in "${file}" -out "${file}.signed"
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        file(REMOVE "${file}.signed")
        message(FATAL_ERROR "CPack: cannot sign ${file}: ${output}")
    endif()
    file(RENAME "${file}.signed" "${file}")
    message(STATUS "CPack: signed ${file}")
endfunction()

if(CPACK_PACKAGE_FILES)
    foreach(package IN LISTS CPACK_PACKAGE_FILES)
        if(package MATCHES "\\.exe$")
            sign("${package}")
        endif()
    endforeach()
else()
    file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*Kubolan.exe")
    if(NOT programs)
        message(FATAL_ERROR "CPack: no Kubolan.exe to sign in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
    endif()
    foreach(program IN LISTS programs)
        sign("${program}")
    endforeach()
endif()
