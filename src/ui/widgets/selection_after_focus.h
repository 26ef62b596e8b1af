#pragma once

class QLineEdit;

namespace vandrel {

// A line edit reached with Tab or its shortcut selects its text, as before, but only once the
// focus has been announced. Qt selects in the focus-in handler and tells assistive technology of
// the focus afterwards: a screen reader then reads the new selection of a field it does not yet
// know as focused, and reads the field with its selection again when the focus arrives.
void SelectTextAfterFocus(QLineEdit& edit);

}  // namespace vandrel
