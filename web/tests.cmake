# The browser build's tests: the page's rules here, and the page itself in three engines against
# stream mode (the site must have been built: `make web`, which `make test` runs first).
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
  # One test per engine, so that they run side by side: Chromium (DevTools protocol), Firefox
  # (WebDriver BiDi) and WebKit (classic WebDriver under a virtual X server).
  foreach(engine IN ITEMS chromium firefox webkit)
    add_test(NAME browser.page.${engine}
             COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/web/tests/page/run_page_tests.py
                     --engine ${engine} --site ${CMAKE_BINARY_DIR}/web
                     --program $<TARGET_FILE:sprocketmatic>
                     --screenshots ${CMAKE_BINARY_DIR}/browser-screenshots)
    set_tests_properties(browser.page.${engine} PROPERTIES TIMEOUT 600 LABELS browser)
  endforeach()
endif()
