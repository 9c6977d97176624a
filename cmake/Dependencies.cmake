# Every library the project links, found once and handed on through dh::deps.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
# cpp-httplib is a compiled library here; its pkg-config Cflags already enable OpenSSL support.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/reader.h REQUIRED)

add_library(dh_deps INTERFACE)
target_include_directories(dh_deps SYSTEM INTERFACE ${RAPIDJSON_INCLUDE_DIR})
target_link_libraries(dh_deps INTERFACE CURL::libcurl OpenSSL::SSL OpenSSL::Crypto PNG::PNG ZLIB::ZLIB
    PkgConfig::TINYXML2 PkgConfig::PUGIXML PkgConfig::LIBZIP)
add_library(dh::deps ALIAS dh_deps)

add_library(dh_httplib INTERFACE)
target_link_libraries(dh_httplib INTERFACE PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
add_library(dh::httplib ALIAS dh_httplib)

# Only jni.h is needed: there is no JVM here, entry points are tested through a fake JNIEnv.
find_package(JNI QUIET COMPONENTS JVM)
if(NOT JNI_INCLUDE_DIRS)
    find_path(JNI_HEADER jni.h PATHS /usr/lib/jvm/java-17-openjdk-amd64/include)
    if(JNI_HEADER)
        set(JNI_INCLUDE_DIRS ${JNI_HEADER} ${JNI_HEADER}/linux)
    endif()
endif()

if(DH_BUILD_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
if(DH_BUILD_BENCH)
    find_package(benchmark REQUIRED)
endif()
