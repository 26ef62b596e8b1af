#pragma once

namespace vandrel {

// The project's own names and addresses, shown in the About box and the help page. They stand on
// a domain reserved for examples until the project has real ones.
inline constexpr char kAuthorLine[] = "Das Vandrel-Team, 2026";
inline constexpr char kAuthorMailAddress[] = "vandrel@example.org";
inline constexpr char kProgramWebAddress[] = "https://www.example.org/vandrel/";

// Links that still point to the author's former web site are sent to the current one.
inline constexpr char kFormerWebSitePrefix[] = "http://www.example.net/harlund/";
inline constexpr char kCurrentWebSitePrefix[] = "https://www.example.org/";

// The outside pages the help page links to.
inline constexpr char kRulesPageAddress[] = "https://www.example.org/vandrel/spielregeln.html";
inline constexpr char kPublisherPageAddress[] = "https://www.example.org/vandrel/";
inline constexpr char kPerfectPlayPageAddress[] =
    "https://www.example.org/vandrel/perfektes-spiel.html";

}  // namespace vandrel
