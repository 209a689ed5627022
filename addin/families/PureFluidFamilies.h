// The record tables of the families of pure fluids and aqueous mixtures,
// in the order of their slots in the function list.
#pragma once

#include "FunctionRecord.h"

namespace kx::addin {

// Fluids by fundamental equation; H2FeRecords holds the three hydrogen
// variants, normal, para and ortho, one after the other.
std::span<const FunctionRecord> NH3FeRecords();
std::span<const FunctionRecord> R22FeRecords();
std::span<const FunctionRecord> R134aFeRecords();
std::span<const FunctionRecord> R123FeRecords();
std::span<const FunctionRecord> R152aFeRecords();
std::span<const FunctionRecord> R1234yfFeRecords();
std::span<const FunctionRecord> R1234zeEFeRecords();
std::span<const FunctionRecord> R290FeRecords();
std::span<const FunctionRecord> R32FeRecords();
std::span<const FunctionRecord> N2FeRecords();
std::span<const FunctionRecord> O2FeRecords();
std::span<const FunctionRecord> H2FeRecords();
std::span<const FunctionRecord> ArFeRecords();
std::span<const FunctionRecord> CO2FeRecords();

// Refrigerants by correlation.
std::span<const FunctionRecord> NH3WeRecords();
std::span<const FunctionRecord> R22WeRecords();
std::span<const FunctionRecord> R134aWeRecords();
std::span<const FunctionRecord> R123WeRecords();
std::span<const FunctionRecord> R152aWeRecords();

// Aqueous mixtures.
std::span<const FunctionRecord> AqLiBrFeRecords();
std::span<const FunctionRecord> AqLiBrWeRecords();
std::span<const FunctionRecord> AqNH3FeRecords();
std::span<const FunctionRecord> AqNH3WeRecords();

}  // namespace kx::addin
