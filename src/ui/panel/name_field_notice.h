#pragma once

class QLineEdit;

namespace vandrel {

// The names file and the highscore list keep names in Windows-1252: a character outside it
// comes back as "?" after a restart. While the field holds such characters, the field says which
// ones, in its tooltip and in a tip shown at the field as they are typed.
void NoticeUnkeptCharacters(QLineEdit& field);

}  // namespace vandrel
