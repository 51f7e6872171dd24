#pragma once

/// Marks a settings field drawn with a label in editor tooling; it has no effect at run time.
struct LabelAttribute {};
