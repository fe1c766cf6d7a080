// The file services of the system the tests are built for keep the contract.
#include "tests/platform/FileSystemContract.h"

namespace twindir::platform {

INSTANTIATE_TEST_SUITE_P(System, FileSystemContract,
                         ::testing::Values(FileSystemImplementation{"system", {}}),
                         [](const auto& instance) { return instance.param.name; });

}  // namespace twindir::platform
