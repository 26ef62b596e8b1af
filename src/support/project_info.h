#pragma once

namespace vandrel {

// The project's own names and addresses, shown in the About box. The project has no web page and
// no mail address of its own: while they are empty, the About box leaves those links out rather
// than point anywhere.
inline constexpr char kAuthorLine[] = "Das Vandrel-Team, 2026";
inline constexpr char kLicenceLine[] = "Lizenz: GNU GPL, Version 3 oder neuer";
inline constexpr char kAuthorMailAddress[] = "";
inline constexpr char kProgramWebAddress[] = "";

// Links that still point to the author's former web site are sent to the current one.
inline constexpr char kFormerWebSitePrefix[] = "http://www.example.net/harlund/";
inline constexpr char kCurrentWebSitePrefix[] = "https://www.example.org/";

}  // namespace vandrel
