# -DTARVOSK_SANITIZE=ON compiles and links everything added after this file with
# AddressSanitizer and UndefinedBehaviorSanitizer. Nothing recovers: the first report ends
# the program, so a test that trips a sanitizer fails.
option(TARVOSK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# Also used by the fuzz targets, which always run under these sanitizers.
set(TARVOSK_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

if(TARVOSK_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang|GNU")
    message(FATAL_ERROR "TARVOSK_SANITIZE needs clang or g++")
  endif()
  add_compile_options(${TARVOSK_SANITIZER_FLAGS})
  add_link_options(${TARVOSK_SANITIZER_FLAGS})
endif()
