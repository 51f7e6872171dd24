// Keeps a subsystem library valid when its folder holds headers only.
