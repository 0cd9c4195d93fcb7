#pragma once

// A module loaded at run time as the pupil program loads an exercise plug-in: it links the
// dataset layer as a plug-in does, and each call opens a session of its own, named as a
// plug-in names it, and ends it before it returns.

extern "C" {

// Where the call's two databases are: folders on SQLite, names on the test run's server.
struct VntCallPlace {
    int remote;
    const char* first;
    const char* second;
};

enum VntCallAction {
    // Appends a row to "turns" of the first database through a cursor and reads the
    // second's; returns the server process of the first database's connection (0 locally).
    VntCallTurn = 1,
    // Begins a transaction on the first database, appends a row in it and returns without
    // ending it; returns the server process.
    VntCallLeaveTransaction = 2,
};

// -1 when the call failed.
typedef long long (*VntCallProc)(const VntCallPlace* place, int action);
}

#define VNT_CALL_SYMBOL "vntCall"
