#pragma once
// The web program commands (File > Code Generator > Web Software for Apache or IIS): a pre-check
// that repairs the model for the web, then one generated CGI project per chosen submit button of
// the model's web pages (app/WebProgramCommands.cpp).

#include "platform/core/String.h"

#include <functional>
#include <memory>
#include <vector>

class CCodeGenerator;

// One submit button of a web page (a WEB_SUBMIT row) as the web program run lists it.
struct WebSubmitEntry
{
    long pageId = -1;
    long submitId = -1;
    // Set on every entry whose page has another entry too.
    BOOL bSharedPage = FALSE;
};

// The submit entries of the model, in WEB_SUBMIT order, shared pages marked.
std::vector<WebSubmitEntry> ReadWebSubmitEntries();

// The list line of an entry: "(" + page name + ")" padded with blanks to 32 bytes (or followed by
// four blanks when it is that long already), then the submit form's shown name (its name when
// that is empty), ":" and its id.
CString WebSubmitListLine(const CString& pageName, const CString& submitShownName, const CString& submitName,
                          long submitId);

// The filter rule that a form item of a key object gets: it selects the row whose key is the
// item's value, a text key quoted by the generated program's converter.
CString WebKeyFilterRule(long keyObjectId, BOOL bTextKey);

// Gives the generator of one web project the settings of a web run: a program, a web program for
// the server kind (1 Apache, 2 IIS, 0 none), written into the project folder; a Generate All run
// asks no folder. The web program command sets each entry's generator up here, and so do the tests
// that drive a web run directly.
void SetUpWebGenerator(CCodeGenerator& generator, int serverKind, const CString& projectFolder, BOOL bGenerateAll);

// The file of the secret key the web program makes its forms' tokens with, in its release folder.
constexpr const char* kWebFormKeyFile = "db/_web_form.key";
// After a web program is built (and its release folder cleared of the build, as every generated
// program's is): the release folder gets the form key, made from the system's random source and
// readable by its owner alone; a key already there stays only with a database the copy into the
// release folder kept on purpose (ReleaseDatabaseKeptOnPurpose), and is made anew otherwise.
// FALSE when the key cannot be written.
BOOL FinishWebRelease(const CString& programPath);

// The build of one generated web project. Empty: COrvoApp::BuildGeneratedProject. Tests set a
// stand-in to see what each entry's generator was given without building it.
using WebProjectBuilder = std::function<int(CCodeGenerator* pGenerator, CString& programPath)>;
extern WebProjectBuilder TheWebProjectBuilder;

// The generators of the entries of one web run, each prepared for its entry's project name and
// submit form. The first entry's is prepared on its own, as a single project's; from the second
// on, the model is prepared once (CCodeGenerator::PrepareShared) and each entry's generator is a
// copy of that preparation that runs only the entry's own phases. The shared preparation waits
// for the second entry because the preparation repairs a few rows of the model in passing: every
// later entry then reads the model as the first one left it, as its own preparation would.
class CWebEntryGenerators
{
public:
    // bShare FALSE prepares every entry on its own (the tests compare the two ways).
    // Both defined where the generator is complete, so that the header compiles without it.
    explicit CWebEntryGenerators(BOOL bShare = TRUE);
    ~CWebEntryGenerators();
    std::unique_ptr<CCodeGenerator> Make(const CString& projectName, long submitId);
    // After an entry's generation: bModelChanged when it changed model rows that the shared
    // phases read; the next entry then has the model prepared anew.
    void EntryDone(BOOL bModelChanged);

private:
    BOOL m_bShare;
    int m_nMade = 0;
    std::unique_ptr<CCodeGenerator> m_pShared;
};

// FALSE makes the web program run prepare every entry on its own. Tests set it to compare both
// ways; the command leaves it TRUE.
extern BOOL TheWebRunSharesPreparation;
