# The browser build's tests: the page's rules here, and the page itself in headless Chromium
# against stream mode (the site must have been built: `make web`, which `make test` runs first).
if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(browser_rules_tests web/tests/browser_rules_test.cpp)
  target_link_libraries(browser_rules_tests PRIVATE sprocket_browser sprocket_test_support
                        GTest::gtest_main)
  gtest_discover_tests(browser_rules_tests DISCOVERY_TIMEOUT 30)

  # The page runs the build machine's program: not in a cross build.
  if(CMAKE_CROSSCOMPILING)
    return()
  endif()
  add_test(NAME browser.page
           COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/web/tests/test_page.py
                   --site ${CMAKE_BINARY_DIR}/web --program $<TARGET_FILE:sprocketmatic>
                   --screenshots ${CMAKE_BINARY_DIR}/browser-screenshots)
  set_tests_properties(browser.page PROPERTIES TIMEOUT 300 LABELS browser)
endif()
