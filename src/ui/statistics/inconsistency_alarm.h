#pragma once

namespace vandrel {

class MessageService;

// Lets the statistics' consistency check raise its alarm as a message box of the given service,
// which must outlive every report. Passing nullptr silences the alarm again.
void ConnectInconsistencyAlarm(MessageService* messages);

}  // namespace vandrel
