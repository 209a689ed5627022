// A property family written once as a list of rows
//
//   F(Kind, Name, (quantities), type text, argument text, help id,
//     function help, (argument help lines))
//
// and expanded twice: into its registration records and into one exported
// wrapper per row.  Kind names the wrapper macro of PropertyWrapper.h
// (UNIT_FUNCTION_2: two inputs and a result unit, VALUE_FUNCTION_2: two
// inputs, the number returned as computed, ...); the quantities are those of
// the inputs' units, then that of the result unit.  The wrapper calls the
// import of its own name with "_" appended.
#pragma once

#include "FunctionRecord.h"
#include "PropertyWrapper.h"

#define KX_UNPAREN(...) __VA_ARGS__
#define KX_CALL(Macro, ...) Macro(__VA_ARGS__)

#define KX_FAMILY_RECORD(Kind, Name, Quantities, Type, Args, Id, FnHelp, Lines) \
    {#Name, Type, Args, Id, FnHelp, ::kx::addin::Help Lines},

#define KX_FAMILY_WRAPPER(Kind, Name, Quantities, Type, Args, Id, FnHelp, Lines) \
    KX_CALL(KX_##Kind, Name, Name##_, KX_UNPAREN Quantities)

// A record without a procedure: nothing is exported.
#define KX_RECORD_ONLY(...)
// A row whose wrapper is written out by hand in the family's file.
#define KX_BY_HAND(...)
