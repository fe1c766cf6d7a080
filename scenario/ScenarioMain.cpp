/*
 * Reads the command line, opens an offscreen window session when a backend option is given, reads
 * the scenario text from a file or standard input, and hands it to a ScenarioRunner that prints
 * records to standard output and errors to standard error. A usage error, a backend this runner
 * lacks or an unreadable file returns 2 before any line runs.
 */
#include "scenario/ScenarioMain.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "scenario/ScenarioRunner.h"
#include "toolkit/Session.h"
#ifdef TWINDIR_WINDOW_BACKEND
#include "toolkit/WindowBackend.h"
#endif
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace twindir::scenario {
namespace {

constexpr std::string_view kUsage =
    "usage: twindir-scenario [--qt | --win32] SCENARIO-FILE   (- reads standard input)";

struct Backend {
  std::string_view option;
  std::string_view name;  // as WindowBackendName() gives it
  std::string_view shown;
};
// An option works only when its name matches the backend this runner was built with.
constexpr Backend kBackends[] = {{"--qt", "qt", "Qt"}, {"--win32", "win32", "Win32"}};

// The offscreen session of the backend that option names, or nullptr when
// this runner is built without it.
std::unique_ptr<toolkit::Session> OpenSession([[maybe_unused]] const Backend& backend) {
#ifdef TWINDIR_WINDOW_BACKEND
  if (toolkit::WindowBackendName() == backend.name) {
    return toolkit::OpenOffscreenSession("twindir-scenario");
  }
#endif
  return nullptr;
}

// What the runner prints is UTF-8 with LF line ends on every system; the
// Windows C library would write each LF as CR LF.
void UseLfLineEnds() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
}

}  // namespace

int ScenarioMain(int argc, char** argv, const ProgramStarter& starter) {
  UseLfLineEnds();
  const Backend* backend = nullptr;
  const char* file = nullptr;
  // Takes at most one backend option and one file: --qt x.txt runs, while a second option, a
  // second file or any other word starting with - clears file and stops, which prints the usage.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto named = std::find_if(std::begin(kBackends), std::end(kBackends),
                                    [arg](const Backend& b) { return b.option == arg; });
    if (named != std::end(kBackends) && backend == nullptr) {
      backend = named;
    } else if (file == nullptr && (arg == "-" || !arg.starts_with("-"))) {
      file = argv[i];
    } else {
      file = nullptr;
      break;
    }
  }
  if (file == nullptr) {
    std::cerr << kUsage << std::endl;
    return 2;
  }
  // Without an option, session stays null and the runner runs headless.
  std::unique_ptr<toolkit::Session> session = backend ? OpenSession(*backend) : nullptr;
  if (backend && !session) {
    std::cerr << "error: 0: this runner is built without the " << backend->shown << " backend"
              << std::endl;
    return 2;
  }

  std::string scenario;
  if (std::string_view(file) == "-") {
    scenario.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    // Opened in binary so that CR LF line ends reach ParseLine unchanged, which drops the CR
    // itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::cerr << "error: 0: cannot read " << file << std::endl;
      return 2;
    }
    scenario.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  ScenarioRunner runner(starter, session.get(), std::cout);
  return runner.Run(scenario, std::cerr);
}

}  // namespace twindir::scenario
