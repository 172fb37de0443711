#pragma once

namespace platform {

// Whether the processor has AVX2 and the system saves its registers.
bool HasAvx2();

}  // namespace platform
