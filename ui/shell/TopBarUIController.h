#pragma once

class TopBarUIView;

/// Slides the top bar in and out, each only when it is not already where it is asked to go. The bar
/// starts shown.
class TopBarUIController {
public:
    /// The view must outlive the controller.
    explicit TopBarUIController(TopBarUIView& view) : view(view) {}

    /// Slides the bar in when it is hidden.
    void Show();
    /// Slides the bar out when it is shown.
    void Hide();
    bool Hidden() const { return hidden; }

private:
    TopBarUIView& view;
    bool hidden = false;
};
