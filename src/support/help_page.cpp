/*
 * Builds the German help page in memory as a list of HTML lines, from fixed text and a few
 * constants, without reading a file or a setting. HelpPageLines lays out the whole page in order;
 * Target marks two of its headings as places to jump to, and the links at the foot lead back up to
 * them. The list has the form that WriteHelpFile and ShowHelp take. As WriteHelpFile leaves an
 * existing page alone, a changed text reaches a player only where the page is not there yet.
 */
#include "support/help_page.h"

#include "support/project_info.h"

namespace vandrel {

namespace {

// The same constant goes into the heading's Target and into the Link at the foot, which keeps both
// ends of the jump equal: with two different spellings the page would still show the link, but a
// click would find no place to go to. It stands unescaped inside a quoted attribute and is read as
// Latin-1, so it has to stay a plain ASCII word without quotes or spaces.
constexpr char kRulesAnchor[] = "regeln";
// Marks the section on perfect play. Its link at the foot is put together by hand instead of by
// Link, because the link text runs over two entries: the first opens the link and ends with the
// word perfekte, the second is the game's name followed by spiel and the closing tag. The browser
// takes the line end between them as a space and shows "Über das perfekte Briselspiel". The two
// entries have to stay together in this order.
constexpr char kPerfectPlayAnchor[] = "perfekt";

// The game has no pages of its own on the web: its links lead to the sections of this page.
QString Link(const char* anchor, const QString& text) {
    // The number sign before the anchor makes this a jump within the same page, so the link works
    // in a local file without a network. The text goes in as it is: it has to be finished HTML,
    // with a quote, an ampersand or an angle bracket already written as an entity. With the anchor
    // regeln and the text Spielregeln, a click on the word Spielregeln leads to the heading "Worum
    // es geht".
    return QStringLiteral("<a href=\"#") + QLatin1String(anchor) + QStringLiteral("\">") + text +
           QStringLiteral("</a>");
}

// The other end of a jump that Link starts: it gives the text a name but no address, so the text
// is not itself something to click. An anchor may be set only once on the page; if two headings
// shared one, a link could reach just one of them. The text is inserted unescaped, as in Link.
QString Target(const char* anchor, const QString& text) {
    // The anchor encloses only the text passed in. HelpPageLines puts the heading tags around the
    // result, so the anchor lies inside the heading. The nesting matters: in HTML 4.0 an anchor is
    // an inline element, which may stand in a heading but may not contain one.
    return QStringLiteral("<a name=\"") + QLatin1String(anchor) + QStringLiteral("\">") + text +
           QStringLiteral("</a>");
}

}  // namespace

// The numbers of the rules are written into the prose and not taken from the game's settings, so a
// change of the defaults has to be carried over by hand, worked examples included. These rest on
// the limit of 30: a sum of 26 loses 30 - 26 = 4 points; 34 gives an excess of 34 - 30 = 4, with
// which three fours cost the opponent 3 * 4 = 12; and 1, 1, 1, 1, 1, 2 adds up to 7, which costs
// 30 - 7 = 23. The list is built anew on each call.
QStringList HelpPageLines() {
    // Used for the title, the description, the top heading, the opening paragraph and the foot of
    // the page, once directly in front of spiel, where it forms the word Briselspiel. A change of
    // the constant does not reach every mention: the settings dialog is called "Brisel Vorgaben"
    // in fixed text, and the program's own name, Vandrel, is written out as well. The name is
    // inserted without escaping, into an attribute too, so it must not hold a double quote, an
    // ampersand or an angle bracket.
    const QString game = QLatin1String(kHelpGameName);
    // Not a line feed but an HTML break with a non-breaking space behind it. The foot is one
    // paragraph, in which the browser would run the links together, since a line end in the file
    // counts only as a space. The non-breaking space sets each link in a little, where an ordinary
    // space after a break would be dropped, and it gives the three bare breaks at the end
    // something to hold, so they stay visible as blank lines.
    const QString newLine = QStringLiteral("<br>&nbsp;");
    // A comma outside the calls ends an entry, while literals side by side inside one call are
    // joined, so a long paragraph is one line of the file however it is wrapped here. Tags opened
    // by one entry, such as a list, are closed by a later one, and an insertion has to keep these
    // pairs. The page declares iso-8859-1: letters like ü and ß can be typed directly, but the
    // minus sign (U+2212) and the ellipsis (U+2026) are not in that set and are written as
    // entities. Quotes shown to the reader are entities too.
    return {
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"),
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral(
            "   <meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"),
        QStringLiteral("   <meta name=\"GENERATOR\" content=\"Vandrel 1.0\">"),
        QStringLiteral("   <meta name=\"Author\" content=\"") + QLatin1String(kAuthorLine) +
            QStringLiteral("\">"),
        QStringLiteral("   <meta name=\"description\" content=\"Hilfe zu ") + game +
            QStringLiteral("\">"),
        QStringLiteral("   <title>") + game + QStringLiteral("</title>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body text=\"#000000\" bgcolor=\"#FFFFCC\" link=\"#0000EE\" "
                       "vlink=\"#551A8B\" alink=\"#FF0000\">"),
        QStringLiteral("<center>"),
        QStringLiteral("<h1>") + game + QStringLiteral("</h1>"),
        QStringLiteral("</center>"),
        QStringLiteral("<h2>") + Target(kRulesAnchor, QStringLiteral("Worum es geht")) +
            QStringLiteral("</h2>"),
        QStringLiteral("<p>") + game +
            QStringLiteral(" ist ein Würfelspiel für einen oder zwei Spieler. Jeder beginnt "
                           "(in der Grundeinstellung) mit 30 Punkten und würfelt, um sie möglichst "
                           "lange zu behalten. Wer "
                           "am Ende eines eigenen Zuges weniger als null Punkte hat, scheidet "
                           "aus. Je mehr Züge jemand übersteht, desto besser war er.</p>"),
        QStringLiteral("<h2>Ein Zug</h2>"),
        QStringLiteral("<ul>"),
        QStringLiteral("<li>Mit &quot;Würfeln&quot; werden alle Würfel im Becher geworfen "
                       "(in der Grundeinstellung sechs).</li>"),
        QStringLiteral("<li>Nach jedem Wurf musst Du mindestens einen Würfel anklicken und "
                       "damit herausnehmen, bevor Du wieder würfeln darfst. Was vor einem Wurf "
                       "herausgenommen wurde, bleibt liegen.</li>"),
        QStringLiteral(
            "<li>Du darfst höchstens sechsmal würfeln (Grundeinstellung) und nach jedem Wurf "
            "aufhören: &quot;Aufschreiben&quot; wertet den Zug aus.</li>"),
        QStringLiteral("</ul>"),
        QStringLiteral("<h2>Die Auswertung</h2>"),
        QStringLiteral("<p>Die Augen aller Würfel werden zusammengezählt, auch die der Würfel, "
                       "die noch im Becher liegen. Verglichen wird mit dem Limit, in der "
                       "Grundeinstellung 30:</p>"),
        QStringLiteral("<ul>"),
        QStringLiteral("<li>Liegt die Summe <b>unter</b> dem Limit, verlierst Du die "
                       "Differenz: bei 26 Augen sind es 4 Punkte.</li>"),
        QStringLiteral("<li>Trifft die Summe das Limit <b>genau</b>, kostet der Zug "
                       "nichts.</li>"),
        QStringLiteral("<li>Liegt die Summe <b>über</b> dem Limit, kostet der Zug nichts, "
                       "und Du darfst sammeln: Der Überschuss N ist die Augenzahl, die jetzt "
                       "zählt. Du würfelst wieder mit allen Würfeln, höchstens sechsmal, und "
                       "darfst nur Würfel mit N Augen herausnehmen. Beim Aufschreiben verliert "
                       "der nächste Spieler N mal so viele Punkte, wie Würfel N zeigen. Wer "
                       "allein spielt, ist selbst der nächste Spieler.</li>"),
        QStringLiteral("</ul>"),
        QStringLiteral("<p>Ein Beispiel: Du würfelst 34 Augen, also 4 über dem Limit. Nun "
                       "sammelst Du Vieren. Zeigen am Ende drei Würfel eine Vier, verliert "
                       "Dein Gegner 12 Punkte.</p>"),
        QStringLiteral("<h2>Spielarten</h2>"),
        QStringLiteral("<p>Du spielst allein, zu zweit an einem Bildschirm oder gegen den "
                       "Computer. In der Demo spielt der Computer allein. "
                       "&quot;Vorschlag&quot; lässt Dich jederzeit fragen, welche Würfel der "
                       "Computer herausnehmen würde. Limit, Startpunkte, Zahl der Würfe und "
                       "Zahl der Würfel lassen sich in den Vorgaben ändern.</p>"),
        QStringLiteral("<h2>") + Target(kPerfectPlayAnchor, QStringLiteral("Das perfekte Spiel")) +
            QStringLiteral("</h2>"),
        QStringLiteral("<p>&quot;Vorschlag&quot; entscheidet wie die stärkste "
                       "Computerstrategie: Er behält die Würfel, mit denen die erwartete "
                       "Augensumme am höchsten ist.</p>"),
        QStringLiteral("<h2>Mit der Tastatur</h2>"),
        QStringLiteral("<p>Solange die Eingabe nicht im Namensfeld steht, spielst Du auf "
                       "Deiner Spielfläche auch ohne Maus:</p>"),
        QStringLiteral("<ul>"),
        QStringLiteral("<li><b>1</b> bis <b>6</b>: den Würfel mit dieser Nummer herausnehmen "
                       "oder zurücklegen, wie ein Klick auf ihn</li>"),
        QStringLiteral("<li><b>Leertaste</b>: würfeln (auch Alt+W)</li>"),
        QStringLiteral("<li><b>V</b>: Vorschlag (auch Alt+O)</li>"),
        QStringLiteral("<li><b>A</b>: aufschreiben, sobald es möglich ist (auch Alt+A)</li>"),
        QStringLiteral("<li><b>Eingabetaste</b>: drückt die Schaltfläche mit dem Fokus. Nach "
                       "einem Wurf ist das &quot;Vorschlag&quot;, nach einem Vorschlag "
                       "&quot;Würfeln&quot;: Wer immer wieder die Eingabetaste drückt, folgt "
                       "dem Vorschlag Zug um Zug.</li>"),
        QStringLiteral("<li><b>Tab</b> und <b>Pfeiltasten</b>: von Würfel zu Würfel, erst "
                       "durch den Becher, dann über den Tisch; der Würfel mit dem blauen Rahmen "
                       "hat den Fokus</li>"),
        QStringLiteral("</ul>"),
        QStringLiteral("<p>Wer am Zug ist, hat einen blauen Rahmen um seine Spielfläche und "
                       "einen fett geschriebenen Namen; die Statuszeile sagt, was er jetzt tun "
                       "kann. Ist das Spiel aus, beginnt <b>Strg+N</b> ein neues.</p>"),
        QStringLiteral("<h2>Mit einem Bildschirmleser</h2>"),
        QStringLiteral("<p>Ein Bildschirmleser (unter Linux Orca) sagt jeden Zug an, wo auch "
                       "immer der Fokus steht: die gewürfelten Augen mit der Nummer jedes "
                       "Würfels (&quot;Gewürfelt: Würfel 1: 5, Würfel 2: 2, ...; vorläufig "
                       "-11&quot;), die Nummern sind die der Tasten <b>1</b> bis <b>6</b>; die "
                       "Würfel, die der Vorschlag herausnimmt, oder &quot;Nichts Neues "
                       "herauszunehmen&quot;; was aufgeschrieben wird, mit den Punkten aller "
                       "Spieler; ebenso die Züge des zweiten Spielers, mit seinem Namen davor. "
                       "Nach einem Wurf kommen erst die Augen, dann der Knopf mit dem Fokus. "
                       "Der Computer wird so kurz angesagt, dass man seinem Zug folgen kann: "
                       "was er herausnimmt (&quot;HAL: Wurf 2, nimmt 6, 6&quot;), am Ende sein "
                       "letzter Wurf und was er aufschreibt, mit den Punkten aller Spieler. Auch "
                       "das Ende eines Spiels, ein neues Spiel, ein Wechsel der Spielart und ein "
                       "fortgesetztes Spiel werden mit dem Stand angesagt.</p>"),
        QStringLiteral("<ul>"),
        QStringLiteral("<li><b>F5</b>: die letzte Ansage noch einmal, mit dem Stand aller "
                       "Spieler und wer am Zug ist</li>"),
        QStringLiteral("<li><b>Tab</b>: zum Ergebnisfeld und weiter zur Punkteliste; dort "
                       "lesen die <b>Pfeiltasten</b> jede Zelle mit Spieler und Eintrag vor</li>"),
        QStringLiteral("<li>Jeder Würfel nennt seine Augen und seinen Platz (&quot;Würfel 3: "
                       "fünf Augen, im Becher&quot;)</li>"),
        QStringLiteral("<li>Im Dialog &quot;Brisel Vorgaben&quot; (<b>Alt+Eingabetaste</b>) "
                       "nennt jede Liste ihren Namen und Wert; eine Änderung wird angesagt</li>"),
        QStringLiteral("</ul>"),
        QStringLiteral("<h2>Analyse: Vorschlag, Bewertung, Warnung</h2>"),
        QStringLiteral("<p>Am Ende des Menüs &quot;Extras&quot; stehen drei Einträge, die beim "
                       "Start ausgeschaltet sind. Sie beruhen auf dem besten Spiel, das das "
                       "Programm für die eingestellten Regeln genau ausrechnet.</p>"),
        QStringLiteral("<ul>"),
        QStringLiteral("<li><b>Optimaler Vorschlag</b>: &quot;Vorschlag&quot; spielt den "
                       "besten Zug, statt nur die Augensumme möglichst hoch zu treiben. "
                       "Beispiel: Mit sechs Sechsen nach dem ersten Wurf behält er drei und "
                       "würfelt weiter, statt alle herauszunehmen und aufzuschreiben.</li>"),
        QStringLiteral("<li><b>Zugbewertung</b>: Nach jedem Wurf und jedem Aufschreiben zeigt "
                       "Deine Spielfläche, was die Entscheidung gegenüber dem besten Zug "
                       "gekostet hat. Allein zählt die <b>erwartete Spieldauer</b>: wie viele "
                       "Züge Dein Spiel im Schnitt dauert, wenn Du danach bestens spielst. Zu "
                       "zweit zählt die <b>Gewinnchance</b>, in Prozentpunkten. Darunter steht "
                       "ein Urteil: &quot;Bester Zug&quot;, &quot;Kleiner Fehler&quot; (bis zu "
                       "einem Viertelzug oder zwei Prozentpunkten) oder &quot;Großer "
                       "Fehler&quot;; &quot;Bester Zug?&quot; nennt den besseren Zug. "
                       "Beispiel: Du würfelst allein 1, 1, 1, 1, 1, 2 und schreibst sofort auf. "
                       "Das kostet 23 Punkte, und die Zeile sagt &quot;Erwartete Spieldauer "
                       "&minus;13,38 Züge&quot;: Im Schnitt ist Dein Spiel damit um so viele Züge "
                       "kürzer, als wenn Du Würfel herausgenommen und weitergewürfelt "
                       "hättest.</li>"),
        QStringLiteral("<li><b>Vor großen Fehlern warnen</b>: Vor einem Zug, der ein großer "
                       "Fehler wäre, fragt das Programm nach. Es sagt, was der Zug kostet "
                       "(&quot;Dieser Zug verkürzt Dein Spiel im Schnitt um &hellip; Züge&quot; "
                       "oder &quot;senkt Deine Gewinnchance um &hellip; Prozentpunkte&quot;) und "
                       "welcher Zug besser wäre. &quot;Zurück&quot; lässt alles, wie es war; "
                       "&quot;Trotzdem&quot; führt den Zug aus.</li>"),
        QStringLiteral("</ul>"),
        QStringLiteral("<h2>Ein Spiel unterbrechen und fortsetzen</h2>"),
        QStringLiteral("<p>Das Programm merkt sich das laufende Spiel nach jedem Zug, den Du "
                       "machst, und beim Beenden. Beim nächsten Start steht es wieder da, wie "
                       "Du es verlassen hast: dieselben Würfel, dieselbe Punkteliste, derselbe "
                       "Spieler am Zug, auch ein Computer oder eine Demo mitten im Zug. Auch die "
                       "nächsten Würfe sind dieselben: Wer vor einem Wurf beendet und neu startet, "
                       "würfelt dieselben Augen. Nach einem Absturz geht höchstens der letzte, "
                       "noch nicht beendete Zug verloren.</p>"),
        QStringLiteral("<p>Mit <b>Spiel beim Beenden merken</b> im Menü &quot;Extras&quot; "
                       "(anfangs eingeschaltet) lässt sich das abschalten; dann beginnt jeder "
                       "Start ein neues Spiel gegen den Computer. Das letzte beendete Spiel "
                       "bleibt ebenfalls gespeichert, und &quot;Speichern unter&hellip;&quot; "
                       "legt ein Spiel dort ab, wo Du es haben willst.</p>"),
        QStringLiteral("<p>Laufen zwei Vandrel zugleich, merkt sich nur das zuerst gestartete "
                       "sein Spiel. Das zweite sagt das beim Start, beginnt ein eigenes Spiel "
                       "und merkt es sich nicht, damit keines die Züge des anderen "
                       "überschreibt.</p>"),
        QStringLiteral("<h2>Ein ganzes Spiel analysieren</h2>"),
        QStringLiteral("<p><b>Spiel analysieren</b> im Menü &quot;Extras&quot; zeigt das "
                       "laufende oder das zuletzt beendete Spiel Zug für Zug, gemessen am "
                       "besten Spiel wie die Zugbewertung:</p>"),
        QStringLiteral("<ul>"),
        QStringLiteral("<li><b>Entscheidungen</b>: jede Entscheidung nach einem Wurf mit Zug, "
                       "Wurf, den Würfeln (in eckigen Klammern die, die schon vor dem Wurf "
                       "lagen), den Kosten gegenüber dem besten Zug, dem Urteil, dem gewählten "
                       "und dem besten Zug. Große Fehler stehen fett.</li>"),
        QStringLiteral("<li><b>Würfe und Glück</b>: was jeder Wurf gegenüber der Erwartung "
                       "gebracht hat. Allein zählt das in Zügen Spieldauer, zu zweit in "
                       "Prozentpunkten Gewinnchance; beim Computer zählt sein ganzer Zug als "
                       "ein Wurf.</li>"),
        QStringLiteral("<li><b>Verlauf</b>: eine Grafik über das Spiel, allein mit den noch "
                       "erwarteten Zügen, zu zweit mit der Gewinnchance beider Spieler.</li>"),
        QStringLiteral("<li>Unten eine <b>Zusammenfassung</b> je Spieler: bewertete "
                       "Entscheidungen, kleine und große Fehler, Kosten und Glück insgesamt "
                       "und, allein, die erwarteten gegen die gespielten Züge. Glück minus "
                       "Kosten ergibt genau, um wie viel das Spiel besser oder schlechter "
                       "ausging als erwartet.</li>"),
        QStringLiteral("</ul>"),
        QStringLiteral("<p>Ein Doppelklick auf eine Zeile (oder die Eingabetaste) zeigt rechts "
                       "die <b>Stellung</b> "
                       "jenes Moments: die Würfel im Becher und auf dem Tisch und die "
                       "Punkteliste. &quot;Öffnen&hellip;&quot; lädt ein gespeichertes Spiel, "
                       "&quot;Speichern unter&hellip;&quot; speichert das gezeigte, und "
                       "&quot;Exportieren&hellip;&quot; schreibt die Analyse als Text oder "
                       "JSON, Byte für Byte so, wie sie <code>vandrel-stats --analyse-game</code> "
                       "ausgibt.</p>"),
        QStringLiteral("<h2>Bestenliste und Statistik</h2>"),
        QStringLiteral("<p>Wer ausscheidet, kommt mit der Zahl seiner überstandenen Züge in "
                       "die Bestenliste der zehn besten Ergebnisse (F11). In der Statistik "
                       "spielen bis zu sechs Computerstrategien beliebig viele Partien "
                       "gegeneinander und zeigen, wie ihre Augensummen verteilt sind.</p>"),
        QStringLiteral("<p>"),
        QStringLiteral("Links zu ") + game + QStringLiteral(":"),
        newLine + Link(kRulesAnchor, QStringLiteral("Spielregeln")),
        // The publisher has no page for the game: its name stands without a link.
        newLine + game + QStringLiteral(" bei Harlund"),
        newLine + QStringLiteral("<a href=\"#") + QLatin1String(kPerfectPlayAnchor) +
            QStringLiteral("\">&Uuml;ber das perfekte"),
        game + QStringLiteral("spiel</a>"),
        newLine,
        newLine,
        newLine,
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
}

}  // namespace vandrel
