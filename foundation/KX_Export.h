// Marks a flat function for export.  Everything else is built with hidden
// visibility, and each library's link step allows only its listed names.
#pragma once

#define KX_EXPORT extern "C" __attribute__((visibility("default")))
