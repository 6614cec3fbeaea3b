#pragma once

// The machine a table was measured on, for those who cite it.
#include <string>

namespace bench {

// Its CPUs this process may use (as nproc counts them), their model and the kernel:
// "2 CPUs, AMD EPYC, Linux 6.1.0-18-amd64 x86_64".
std::string describeMachine();

}  // namespace bench
