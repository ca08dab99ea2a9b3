/*
 * Answers the program's dialogs without a person, in two ways. ScriptedDialogs takes its answers
 * from queues and writes each exchange to the transcript; UnattendedDialogs confirms plain
 * messages and refuses everything else. Both throw a ScriptStop where no answer can be given, with
 * status 3 when a scripted question finds its queue empty and 1 in the other cases.
 */
#include "cli/scripted_dialogs.h"

#include "cli/transcript_lines.h"

namespace qm::cli {
namespace {

// A sentence that ends in a full stop needs no colon after it.
std::string OneLine(const std::string& text) {
    // "Saved.\nGo on" becomes "Saved. Go on", and "Failed\nGo on" becomes "Failed: Go on".
    std::string out;
    for (char c : text) {
        if (c != '\n') {
            out += c;
        } else {
            out += !out.empty() && out.back() == '.' ? " " : ": ";
        }
    }
    return out;
}

}  // namespace

std::string MessageLine(const MessageRequest& request) {
    return OneLine(request.title + ": " + request.text);
}

namespace {

std::string Describe(const MessageRequest& request) {
    return "the message box " + Quoted(request.title) + " " + ButtonsName(request.buttons) + " " +
           Quoted(request.text);
}

}  // namespace

Answer ScriptedDialogs::ShowMessage(const MessageRequest& request) {
    // Pending status changes are reported first, so the transcript shows them before the question
    // they led to.
    transcript_.CheckStatus();
    // Stored before anything can throw, so the text is there for whoever reports the failure;
    // ScriptRun prints it when a load fails.
    lastMessage = MessageLine(request);
    Answer answer = Answer::OK;
    // A waiting answer is used even for a box that has only OK. A queued Yes that meets such a box
    // therefore stops the script and is not saved for the next question.
    if (!answers.empty()) {
        answer = answers.front();
        if (!Offers(request.buttons, answer)) {
            throw ScriptStop{1, "the queued answer " + std::string(AnswerName(answer)) +
                                    " is not a button of " + Describe(request)};
        }
        answers.pop_front();
    } else if (request.buttons != Buttons::OK) {
        throw ScriptStop{3, Describe(request) + " was left unanswered"};
    }
    transcript_.Line(MessageLine(request, answer));
    return answer;
}

std::optional<std::string> ScriptedDialogs::NextInput(const std::string& title,
                                                      const std::string& prompt,
                                                      const std::string& defaultText) {
    transcript_.CheckStatus();
    if (inputs.empty()) {
        throw ScriptStop{
            3, "the input box " + Quoted(title) + " " + Quoted(prompt) + " was left unanswered"};
    }
    // The entry may itself be empty, which means cancel. The caller receives it that way; the
    // transcript line alone shows it as an empty text.
    std::optional<std::string> answer = inputs.front();
    inputs.pop_front();
    // A cancelled box gives the empty answer, as the program sees it.
    transcript_.Line("input " + Quoted(title) + " " + Quoted(prompt) + " " + Quoted(defaultText) +
                     " -> " + Quoted(answer.value_or("")));
    return answer;
}

std::optional<std::string> ScriptedDialogs::AskText(const std::string& prompt,
                                                    const std::string& title,
                                                    const std::string& defaultText) {
    return NextInput(title, prompt, defaultText);
}

std::optional<std::string> ScriptedDialogs::AskSaveFile(const FileDialogRequest& request) {
    // File dialogs share the queue of the text boxes, with the filter in the place of the prompt
    // and no default text.
    return NextInput(request.title, request.filter, "");
}

std::optional<std::string> ScriptedDialogs::AskOpenFile(const FileDialogRequest& request) {
    return NextInput(request.title, request.filter, "");
}

Answer UnattendedDialogs::ShowMessage(const MessageRequest& request) {
    if (request.buttons == Buttons::OK) {
        return Answer::OK;
    }
    throw ScriptStop{1, MessageLine(request)};
}

std::optional<std::string> UnattendedDialogs::AskText(const std::string& prompt,
                                                      const std::string& title,
                                                      const std::string&) {
    throw ScriptStop{1, "a question was asked: " + title + ": " + prompt};
}

std::optional<std::string> UnattendedDialogs::AskSaveFile(const FileDialogRequest& request) {
    // Goes through AskText for its message and never returns; the filter is shown as the prompt.
    return AskText(request.filter, request.title, "");
}

std::optional<std::string> UnattendedDialogs::AskOpenFile(const FileDialogRequest& request) {
    return AskText(request.filter, request.title, "");
}

}  // namespace qm::cli
