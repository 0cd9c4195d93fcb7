#pragma once

// The dataset layer is one shared library in the program folder, loaded once per process
// by the program and by every plug-in it loads, so that the server connections a process
// opened outlive a plug-in's call. What its headers declare between these two marks is
// seen by every module; whatever a module links statically stays hidden in it.
#define VNT_DB_API_BEGIN _Pragma("GCC visibility push(default)")
#define VNT_DB_API_END _Pragma("GCC visibility pop")
