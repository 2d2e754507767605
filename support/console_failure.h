#pragma once

// Shared by the systems' WriteText and StandardOutputFailure: the first write to standard output
// that failed, kept with its reason, as the stream lets go of the bytes it could not write.

#include <system_error>

namespace pomu {

// Called right after a write to standard output fell short, while errno still says why.
void NoteStandardOutputFailure();

}  // namespace pomu
