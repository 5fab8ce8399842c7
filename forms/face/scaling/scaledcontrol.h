#pragma once

/// A control with sizes of its own, beyond its place and font, that follow the
/// form when it is scaled to the screen by numerator / denominator.
class ScaledControl
{
public:
    virtual ~ScaledControl() = default;
    /// Scales those sizes by numerator / denominator, rounding as the form's places are.
    virtual void changeScale(int numerator, int denominator) = 0;
};
