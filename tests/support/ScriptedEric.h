// A double of the ELSTER library for one test. It lets our own library do the offline work, decides by itself how a
// transmission ends, and fails the test when a buffer or a certificate is left open.
#pragma once

#include "elster/QO_Elster.h"
#include "platform/Files.h"
#include "platform/xml/Reader.h"
#include "support/Folders.h"
#include "support/Testing.h"

#include <optional>

/// A self-made certificate that opens nothing but these tests.
inline QString testCertificate()
{
    return sourcePath("tests/samples/zertifikat.pfx");
}
inline const QString TestPin = "735911";

class ScriptedEric {
public:
    /// A document that was handed in to be printed or sent.
    struct Call {
        xml::Element document;
        std::uint32_t flags;
        int vorschau;
        std::optional<QString> pin;

        QString marker() const { return document.child("TransferHeader").child("Testmerker").text; }
    };

    static constexpr EricCode Refused = 4711;
    static constexpr const char* Pdf = "%PDF of the double";

    /// Needs a program folder.
    ScriptedEric()
    {
        self = this;
        ElsterQO& eric = ElsterQO::getInstance();
        count<&ElsterQO::RueckgabepufferErzeugen, +1>(eric.RueckgabepufferErzeugen);
        count<&ElsterQO::RueckgabepufferFreigeben, -1>(eric.RueckgabepufferFreigeben);
        count<&ElsterQO::GetHandleToCert, +1>(eric.GetHandleToCert);
        count<&ElsterQO::CloseHandleToCert, -1>(eric.CloseHandleToCert);
        eric.BearbeiteVorgang = process;
    }

    ~ScriptedEric()
    {
        EXPECT_EQ(open, 0) << "buffers or certificates were left open";
        gElsterQO.reset();
    }

    /// From now on this entry point fails: `refuse(&ElsterQO::CreateTH)`.
    template <class... Arguments>
    void refuse(EricCode (*ElsterQO::*entryPoint)(Arguments...))
    {
        ElsterQO::getInstance().*entryPoint = [](Arguments...) { return Refused; };
    }

    std::vector<Call> calls;

private:
    template <auto EntryPoint, int Change, class Result, class... Arguments>
    static void count(Result (*&entryPoint)(Arguments...))
    {
        static Result (*real)(Arguments...);
        real = std::exchange(entryPoint, [](Arguments... arguments) {
            const Result result = real(arguments...);
            if (std::is_same_v<Result, EricBuffer> || result == EricOk)
                self->open += Change;
            return result;
        });
    }

    static EricCode process(const char* document, std::uint32_t flags, const eric_druck_parameter_t* print,
                            const eric_verschluesselungs_parameter_t* encryption, EricTransferHandle*, EricBuffer,
                            EricBuffer)
    {
        const auto pin = encryption && encryption->pin ? std::optional<QString>(encryption->pin) : std::nullopt;
        self->calls.push_back({xml::parse(QByteArray(document)), flags, print->vorschau, pin});
        replaceFile(print->pdfName, QByteArray(Pdf));
        return EricOk;
    }

    static inline ScriptedEric* self = nullptr;
    int open = 0;
};
