#pragma once

/// Marks a settings field whose enumeration is edited as a set of flags. Read only by editor
/// tooling; it has no effect at run time.
struct EnumFlagsAttribute {};
