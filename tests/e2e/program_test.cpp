// program_test.cpp: what the built program holds, read from the program file itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

// The defined symbols of the program as nm lists them: "address type name" per line.
std::string DefinedSymbols(const std::string& program) {
  std::string out;
  std::string command = "nm --defined-only '" + program + "' 2>/dev/null";
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

TEST(Program, HoldsTheOneLogSetAmongItsData) {
  std::string symbols = DefinedSymbols(std::string(VARNHOLM_PROGRAM_DIR) + "/varnholm");
  ASSERT_NE(symbols.find(" main\n"), std::string::npos) << "nm listed nothing of the program";
  std::istringstream lines(symbols);
  std::string address, type, name;
  bool found = false;
  while (lines >> address >> type >> name) {
    if (name != "gLogSet") continue;
    found = true;
    // Built at start-up, not by the loader: it lives in the zeroed data (b/B) or in plain data (d/D).
    EXPECT_TRUE(type == "B" || type == "b" || type == "D" || type == "d") << type;
  }
  EXPECT_TRUE(found) << "gLogSet is not in the program";
}

}  // namespace
