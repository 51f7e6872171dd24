#pragma once

/// The user's sign-in handler.
class UserAuthHandler {};
