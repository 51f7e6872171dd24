#pragma once

/// Marks a settings field shown but not editable in editor tooling; it has no effect at run time.
struct ReadOnlyAttribute {};
