#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "faults/file_faults.h"

// The shim's switches: what file_faults.cpp sets before a save and reads after it.
namespace faults::shim {

// Starts watching calls under `folder` afresh, counting from 0, with no fault armed.
void watch(const std::string& folder);
// Makes watched call `index` fail with `fault`.
void arm(std::size_t index, Fault fault);
// Stops watching and returns the watched calls made since watch().
std::vector<FileCall> unwatch();

}  // namespace faults::shim
