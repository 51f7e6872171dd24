#pragma once

/// The cloud sign-in of the hub.
class FirebaseAuthHandler {};
