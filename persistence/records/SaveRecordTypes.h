#pragma once

/// Registers the record types that the save may hold where another type is declared, so that "$type"
/// names resolve to them and to nothing else. Safe to call more than once; done before any save is read.
void RegisterSaveRecordTypes();
