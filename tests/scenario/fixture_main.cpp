// The scenario runner over the test windows, for the runner's own tests.
#include "scenario/ScenarioMain.h"
#include "tests/scenario/FixtureForms.h"

int main(int argc, char** argv) {
  return twindir::scenario::ScenarioMain(argc, argv, twindir::scenario::fixture::StartFixture);
}
