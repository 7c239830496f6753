#pragma once

#include "common/services/MessageBoxes.h"
#include "player/tags/TagEditorHost.h"
#include "player/tags/TagEditorView.h"

#include <QStringList>

#include <deque>
#include <functional>

// The player as the tag editor sees it: a playlist, a media path and a journal of requests.
// Each wait runs the next scripted user action until its condition holds.
class FakeTagEditorHost final : public TagEditorHost {
public:
    QStringList entries;
    QList<bool> selected;
    QString mediaPath;
    qint32 currentTrack = 0;
    int pausedMs = 0;
    QStringList journal;
    std::deque<std::function<void()>> userActions;
    // Runs when the media path changes, so a test can look at the file at that moment.
    std::function<void(const QString&)> onSetMediaPath;
    common::CodePage codePage;

    [[nodiscard]] QString MediaPath() const override { return mediaPath; }
    [[nodiscard]] common::CodePage CodePage() const override { return codePage; }
    void SetMediaPath(const QString& path) override {
        journal << QStringLiteral("media path: ") + path;
        mediaPath = path;
        if (onSetMediaPath) {
            onSetMediaPath(path);
        }
    }
    [[nodiscard]] int EntryCount() const override { return int(entries.size()); }
    [[nodiscard]] QString Entry(int index) const override { return entries.at(index); }
    [[nodiscard]] bool IsSelected(int index) const override {
        return index < selected.size() && selected.at(index);
    }
    [[nodiscard]] qint32 CurrentTrack() const override { return currentTrack; }
    void SetCurrentTrack(qint32 track) override {
        journal << QStringLiteral("current track: %1").arg(track);
        currentTrack = track;
    }
    void NextTrack() override { journal << QStringLiteral("next track"); }
    void SetPlayer1Caption(const QString& caption) override {
        journal << QStringLiteral("Player1: ") + caption;
    }
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done) override {
        while (!done()) {
            if (userActions.empty()) {
                journal << QStringLiteral("program ends");
                return false;
            }
            const std::function<void()> action = userActions.front();
            userActions.pop_front();
            action();
        }
        return true;
    }
    [[nodiscard]] bool Pause(int ms) override {
        pausedMs += ms;
        // The write's retries pause too; only the longer pauses are steps of their own.
        if (ms < 100) {
            return true;
        }
        journal << QStringLiteral("pause %1").arg(ms);
        return true;
    }
};

// Message boxes that go into the host's journal as "message: <icon> <title>: <text>".
class FakeTagMessages final : public MessageBoxes {
public:
    explicit FakeTagMessages(QStringList& journal)
        : m_journal(journal) {}

    void Show(Icon icon, const QString& title, const QString& text) override {
        static const char* const names[] = {"none", "information", "exclamation", "critical",
                                            "question"};
        m_journal << QStringLiteral("message: %1 %2: %3")
                         .arg(QLatin1StringView(names[int(icon)]), title, text);
    }
    [[nodiscard]] bool AskYesNo(Icon icon, const QString& title, const QString& text) override {
        Show(icon, title, text);
        return false;
    }

private:
    QStringList& m_journal;
};

// The window as a record of what it was told; the test presses its buttons.
class FakeTagEditorView final : public TagEditorView {
public:
    struct Record {
        QStringList captions;
        QList<TagFields> shown;
        QList<common::CodePage> codePages; // one per SetFields
        int opened = 0;
        int closed = 0;
        int raised = 0;
        int focused = 0;
    };

    explicit FakeTagEditorView(Record& record)
        : m_record(record) {
        ++m_record.opened;
    }
    ~FakeTagEditorView() override { ++m_record.closed; }

    void SetHandlers(std::function<void()> finish, std::function<void()> save) override {
        m_finish = std::move(finish);
        m_save = std::move(save);
    }
    void Show() override {}
    void BringToFront() override { ++m_record.raised; }
    void SetCaption(const QString& caption) override { m_record.captions << caption; }
    void SetFields(const TagFields& fields) override {
        m_fields = fields;
        m_record.shown << fields;
    }
    void SetCodePage(common::CodePage page) override { m_record.codePages << page; }
    [[nodiscard]] TagFields Fields() const override { return m_fields; }
    void Focus() override { ++m_record.focused; }

    void Type(const TagFields& fields) { m_fields = fields; }
    void PressOk() { m_finish(); }
    void PressSave() { m_save(); }

private:
    Record& m_record;
    TagFields m_fields;
    std::function<void()> m_finish;
    std::function<void()> m_save;
};
