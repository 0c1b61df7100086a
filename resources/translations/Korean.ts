<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ColorWheelTool</name>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>풀 컬러</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>효과 색상</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>배경 색상</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>关联：</source>
        <translation>연결:</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign proFile</source>
        <translation>프로필 할당</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>키 재지정</translation>
    </message>
    <message>
        <source>Remap with key ？</source>
        <translation>어떤 키로 지정할까요?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DCustomEventListItem</name>
    <message>
        <source>Play once</source>
        <translation>1회 재생</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>여러 번 재생</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>연속 재생 켜기/끄기</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>키를 누르는 동안 재생</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>볼륨 높이기</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>볼륨 낮추기</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시정지</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>내 PC</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>메일</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>왼쪽 버튼</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>가운데 버튼</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>오른쪽 버튼</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>휠 위로</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>휠 아래로</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>측면 버튼: 앞으로</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>측면 버튼: 뒤로</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>바탕 화면 보기</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>내 PC 열기</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>PC 잠금</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>매크로:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>프로필:</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>DCustomEventListPage</name>
    <message>
        <source>No custom features added</source>
        <translation>추가된 사용자 기능 없음</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>Not answering: the program keeps trying to open it again.</source>
        <translation>응답 없음: 다시 여는 중입니다.</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>测试按键</source>
        <translation>키 테스트</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>키 설정</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>조명 설정</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>측면 조명</translation>
    </message>
    <message>
        <source>Profile Group </source>
        <translation>프로필 그룹 </translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>프로필 이름</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>프로필 이름</translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation>프로그램에 연결</translation>
    </message>
    <message>
        <source>App path：D:/Games/Launcher/game.exe</source>
        <translation>경로：D:/Games/Launcher/game.exe</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>앱 선택</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>APP mode</source>
        <translation>앱 모드</translation>
    </message>
    <message>
        <source>Onboard Editor</source>
        <translation>온보드</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>기본 레이어</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1 레이어</translation>
    </message>
    <message>
        <source>FN(无效)</source>
        <translation>FN(사용 안 함)</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>FN1 지정</translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation>조명 동기화</translation>
    </message>
    <message>
        <source>Log infomsg</source>
        <translation>Log infomsg</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation>조명 효과</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation>사용자 목록</translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation>DPI 설정</translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation>화상 키보드</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>장치가 연결되지 않음</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>1회 재생</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>여러 번 재생</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>연속 재생 켜기/끄기</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>키를 누르는 동안 재생</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>왼쪽 버튼</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>가운데 버튼</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>오른쪽 버튼</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>아래로 스크롤</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>스나이퍼 키</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>볼륨 높이기</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>볼륨 낮추기</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시정지</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>내 PC</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>메일</translation>
    </message>
    <message>
        <source>No sound server: music lighting needs PulseAudio or PipeWire</source>
        <translation>사운드 서버 없음: 음악 조명에는 PulseAudio 또는 PipeWire가 필요합니다</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Set light effect failed</source>
        <translation>조명 효과 설정 실패</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>사용자 조명 이름을 입력하세요</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>사용자 조명 이름을 변경했습니다</translation>
    </message>
    <message>
        <source>%1 answers again</source>
        <translation>%1 응답이 돌아왔습니다</translation>
    </message>
    <message>
        <source>%1 is not answering; the program keeps trying to open it again</source>
        <translation>%1 응답 없음, 다시 여는 중입니다</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>DPI 순환</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>앞으로(좌)</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>뒤로(좌)</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>앞으로(우)</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>뒤로(우)</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>작업 실패</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>키 재지정</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>멀티미디어</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>키 조합</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>앱 실행</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>프로필 전환</translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation>먼저 장치를 여세요!</translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation>먼저 키를 선택하세요!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>작업 완료</translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation>조명 효과를 설정했습니다</translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation>조명을 켰습니다</translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation>조명을 껐습니다</translation>
    </message>
    <message>
        <source>Open light failed</source>
        <translation>조명을 켜지 못했습니다</translation>
    </message>
    <message>
        <source>Close light failed</source>
        <translation>조명을 끄지 못했습니다</translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation>온보드 모드입니다. 먼저 종료하세요</translation>
    </message>
    <message>
        <source>Add profile failed</source>
        <translation>프로필 추가 실패</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>프로필 수가 최대입니다</translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation>프로필을 추가했습니다</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>프로필 파일 열기</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>프로필 파일 (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>먼저 가져올 파일을 선택하세요</translation>
    </message>
    <message>
        <source>The file is too large or too deeply nested to be imported</source>
        <translation>파일이 너무 크거나 구조가 너무 깊어 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>프로필을 가져왔습니다</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>프로필 가져오기 실패</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>저장 폴더</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>먼저 저장 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>프로필을 내보냈습니다</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>프로필 내보내기 실패</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>프로필이 하나 이상 있어야 합니다</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>프로필 삭제 실패</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>프로필을 삭제했습니다</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>프로그램 선택</translation>
    </message>
    <message>
        <source>App(*)</source>
        <translation>프로그램 (*)</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>프로필 이름을 입력하세요</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>프로필 수정 실패</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>프로필을 수정했습니다</translation>
    </message>
    <message>
        <source>Reset the current profile failed</source>
        <translation>프로필 초기화 실패</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>프로필을 초기화했습니다</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>현재 프로필을 초기화할까요?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>프로필 1</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>정적</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>네온</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>숨쉬기</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>웨이브</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>반짝임</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>스네이크</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>레이더</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>오로라</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>물결</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>속도 반응</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>반응형</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>크로스</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>음악 리듬</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>자동 물결</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>줄무늬</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>불꽃놀이</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>충돌</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation>키보드 이름</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>키보드에 저장했습니다</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>저장에 실패했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>A download is running, please wait</source>
        <translation>저장 중입니다. 잠시 기다리세요</translation>
    </message>
    <message>
        <source>The keyboard holds at most %1 macro keys, please remove some</source>
        <translation>키보드에는 매크로 키를 최대 %1개까지 저장할 수 있습니다. 일부를 삭제하세요</translation>
    </message>
    <message>
        <source>The keyboard holds at most %1 events per macro, please shorten the macro</source>
        <translation>키보드에는 매크로당 이벤트를 최대 %1개까지 저장할 수 있습니다. 매크로를 줄이세요</translation>
    </message>
    <message>
        <source>Config name can&apos;t be empty</source>
        <translation>설정 이름을 입력하세요</translation>
    </message>
    <message>
        <source>Another config has this name</source>
        <translation>같은 이름의 설정이 이미 있습니다</translation>
    </message>
    <message>
        <source>Config name can&apos;t be only digits</source>
        <translation>설정 이름은 숫자로만 지을 수 없습니다</translation>
    </message>
    <message>
        <source>Config name is too long</source>
        <translation>설정 이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>Modify config name failed</source>
        <translation>설정 이름 변경 실패</translation>
    </message>
    <message>
        <source>Modify config name successful</source>
        <translation>설정 이름을 변경했습니다</translation>
    </message>
    <message>
        <source>The device is not support On-board</source>
        <translation>온보드를 지원하지 않는 장치입니다</translation>
    </message>
    <message>
        <source>The onboard configs could not be saved</source>
        <translation>온보드 설정을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Create new config failed</source>
        <translation>설정 만들기 실패</translation>
    </message>
    <message>
        <source>The config list is full: %L1 configs</source>
        <translation>설정 목록이 가득 찼습니다: 설정 %L1개</translation>
    </message>
    <message>
        <source>Create new config successful</source>
        <translation>설정을 만들었습니다</translation>
    </message>
    <message>
        <source>Fast config failed</source>
        <translation>배열 적용 실패</translation>
    </message>
    <message>
        <source>Fast config successful</source>
        <translation>배열을 적용했습니다</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1이(가) 이미 있습니다. 바꿀까요?</translation>
    </message>
    <message>
        <source>The file holds no config</source>
        <translation>파일에 설정이 없습니다</translation>
    </message>
    <message>
        <source>Need keep at least one config</source>
        <translation>설정이 하나 이상 있어야 합니다</translation>
    </message>
    <message>
        <source>Delete config failed</source>
        <translation>설정 삭제 실패</translation>
    </message>
    <message>
        <source>Delete config successful</source>
        <translation>설정을 삭제했습니다</translation>
    </message>
    <message>
        <source>Do you want to keep the FN key setting?</source>
        <translation>FN 키 설정을 유지할까요?</translation>
    </message>
    <message>
        <source>Do you want to keep the FN1 key setting?</source>
        <translation>FN1 키 설정을 유지할까요?</translation>
    </message>
    <message>
        <source>Clean layer failed</source>
        <translation>레이어 지우기 실패</translation>
    </message>
    <message>
        <source>Clean layer successful</source>
        <translation>레이어를 지웠습니다</translation>
    </message>
    <message>
        <source>Empty the key failed</source>
        <translation>키 비우기 실패</translation>
    </message>
    <message>
        <source>Empty the key successful</source>
        <translation>키를 비웠습니다</translation>
    </message>
    <message>
        <source>Set FN1 key failed</source>
        <translation>FN1 키 지정 실패</translation>
    </message>
    <message>
        <source>Set FN key successful</source>
        <translation>FN 키를 지정했습니다</translation>
    </message>
    <message>
        <source>Set FN1 key successful</source>
        <translation>FN1 키를 지정했습니다</translation>
    </message>
    <message>
        <source>Whether to restore the factory settings?</source>
        <translation>공장 초기화할까요?</translation>
    </message>
    <message>
        <source>Restore the factory settings successful</source>
        <translation>공장 초기화를 완료했습니다</translation>
    </message>
    <message>
        <source>Restore the factory settings failed</source>
        <translation>공장 초기화 실패</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>바탕 화면 보기</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>내 PC 열기</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>PC 잠금</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>The onboard config is missing, nothing was downloaded</source>
        <translation>온보드 설정이 없어 아무것도 저장하지 않았습니다</translation>
    </message>
    <message>
        <source>Download config to %1 failed, Please try again</source>
        <translation>%1에 저장하지 못했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>The file holds no profile</source>
        <translation>파일에 프로필이 없습니다</translation>
    </message>
    <message>
        <source>Download config to %1 successful</source>
        <translation>%1에 저장했습니다</translation>
    </message>
    <message>
        <source>The file is not a readable profile file</source>
        <translation>읽을 수 있는 프로필 파일이 아닙니다</translation>
    </message>
    <message>
        <source>This is a mouse profile, it cannot be imported for a keyboard</source>
        <translation>마우스 프로필이므로 키보드로 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>This is a keyboard profile, it cannot be imported for a mouse</source>
        <translation>키보드 프로필이므로 마우스로 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, 일련번호 %2</translation>
    </message>
</context>
<context>
    <name>DDpiConfigListItem</name>
    <message>
        <source>DDpiConfigListItem</source>
        <translation>DDpiConfigListItem</translation>
    </message>
    <message>
        <source>Sniper</source>
        <translation>스나이퍼</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>22000</source>
        <translation>22000</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>600</source>
        <translation>600</translation>
    </message>
    <message>
        <source>X/Y:</source>
        <translation>X/Y:</translation>
    </message>
    <message>
        <source>9999</source>
        <translation>9999</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>Firmware Info</source>
        <translation>펌웨어 정보</translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>Device not connected</source>
        <translation>장치가 연결되지 않음</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>%1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:14pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:14pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:14pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:14pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>바탕 화면 보기</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>PC 잠금</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>내 PC 열기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>key combination</source>
        <translation>키 조합</translation>
    </message>
    <message>
        <source>Enter key？</source>
        <translation>키를 누르세요</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable Key</source>
        <translation>키 비활성화</translation>
    </message>
    <message>
        <source>Key is disable</source>
        <translation>키 사용 안 함</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select app</source>
        <translation>앱 선택</translation>
    </message>
    <message>
        <source>App path：/usr/bin/gedit</source>
        <translation>경로：/usr/bin/gedit</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>앱 선택</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>프로그램 선택</translation>
    </message>
    <message>
        <source>App(*)</source>
        <translation>프로그램 (*)</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>텍스트 입력…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DLinkagePage</name>
    <message>
        <source>Linkage</source>
        <translation>연동</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>재생 방식</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>1회 재생</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>여러 번 재생</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>연속 재생 켜기/끄기</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>키를 누르는 동안 재생</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>매크로 할당</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>재생 횟수</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>횟수 1, 2, 3…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Binding</source>
        <translation>할당됨</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Macro Group </source>
        <translation>매크로 그룹 </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Delay setting</source>
        <translation>지연 설정</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>녹화된 지연</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>지연 없음</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>고정 지연</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Macro record</source>
        <translation>매크로 녹화</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>녹화 내용 없음</translation>
    </message>
    <message>
        <source>Insert Macro</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>뒤에 삽입</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>앞에 삽입</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>키보드 이벤트</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>마우스 이벤트</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>키를 입력하세요</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>지연 시간을 입력하세요</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>먼저 위치를 선택하세요</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>이벤트 수가 한도에 도달했습니다</translation>
    </message>
    <message>
        <source>Insert failed</source>
        <translation>삽입 실패</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>삽입했습니다</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>수정했습니다</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>먼저 매크로를 선택하세요</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>매크로 녹화를 지웠습니다</translation>
    </message>
    <message>
        <source>Clear record macro failed</source>
        <translation>매크로 녹화 지우기 실패</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>매크로를 추가했습니다</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>매크로 추가 실패</translation>
    </message>
    <message>
        <source>The macro library is full: %L1 macros</source>
        <translation>매크로 라이브러리가 가득 찼습니다: 매크로 %L1개</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; was not imported: it has %L2 events, a macro holds at most %L3</source>
        <translation>매크로 &quot;%1&quot;을(를) 가져오지 않았습니다: 이벤트가 %L2개이며, 매크로에는 최대 %L3개까지 들어갑니다</translation>
    </message>
    <message>
        <source>Delete macro failed</source>
        <translation>매크로 삭제 실패</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>매크로를 삭제했습니다</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>매크로 이름을 입력하세요</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>매크로 이름을 변경했습니다</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>저장 폴더</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>먼저 저장 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>매크로 내보내기 실패</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>매크로를 내보냈습니다</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>매크로 파일 열기</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>매크로 파일 (*.xml)</translation>
    </message>
    <message>
        <source>The file is too large or too deeply nested to be imported</source>
        <translation>파일이 너무 크거나 구조가 너무 깊어 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>The file holds no macro</source>
        <translation>파일에 매크로가 없습니다</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>매크로를 가져왔습니다</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>매크로 가져오기 실패</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>매크로 녹화를 시작했습니다</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>매크로 녹화를 중지했습니다</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 ms</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Modify failed</source>
        <translation>수정 실패</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>삭제 실패</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>이동 실패</translation>
    </message>
    <message>
        <source>Save record macro failed</source>
        <translation>매크로 녹화 저장 실패</translation>
    </message>
    <message>
        <source>The macro is no longer in the macro file; the list was read again</source>
        <translation>매크로가 더 이상 매크로 파일에 없습니다. 목록을 다시 읽었습니다</translation>
    </message>
    <message>
        <source>The macro is no longer in the macro file; the recording was kept as %1</source>
        <translation>매크로가 더 이상 매크로 파일에 없습니다. 녹화를 %1(으)로 보관했습니다</translation>
    </message>
    <message>
        <source>The macro is no longer in the macro file; the recording could not be saved</source>
        <translation>매크로가 더 이상 매크로 파일에 없습니다. 녹화를 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Please add a macro first</source>
        <translation>먼저 매크로를 추가하세요</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>HOME</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>MACRO</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>LINKAGE</source>
        <translation>연동</translation>
    </message>
    <message>
        <source>%1 could not be read; it was kept as %2 and a new one was made</source>
        <translation>%1을(를) 읽을 수 없어 %2(으)로 보관하고 새로 만들었습니다</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>최소화(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>최대화(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>종료(&amp;Q)</translation>
    </message>
    <message>
        <source>The keyboard waits in update mode. Press Upgrade to write the firmware.</source>
        <translation>키보드가 업데이트 모드에서 대기 중입니다. 펌웨어를 쓰려면 &apos;업그레이드&apos;를 누르세요.</translation>
    </message>
    <message>
        <source>The firmware image could not be read.</source>
        <translation>펌웨어 이미지를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The keyboard did not restart in update mode. Press Upgrade to try again.</source>
        <translation>키보드가 업데이트 모드로 다시 시작되지 않았습니다. 다시 시도하려면 &apos;업그레이드&apos;를 누르세요.</translation>
    </message>
    <message>
        <source>Waiting for the keyboard to restart in update mode…</source>
        <translation>키보드가 업데이트 모드로 다시 시작되기를 기다리는 중…</translation>
    </message>
    <message>
        <source>The transfer broke off; starting again (attempt %1 of %2)…</source>
        <translation>전송이 끊겼습니다. 처음부터 다시 시작합니다(%2번 중 %1번째 시도)…</translation>
    </message>
    <message>
        <source>The firmware could not be written. The keyboard stays in update mode until it is upgraded: check its cable, then press Upgrade to try again.</source>
        <translation>펌웨어를 쓸 수 없습니다. 키보드는 업그레이드될 때까지 업데이트 모드에 머뭅니다. 케이블을 확인한 다음 &apos;업그레이드&apos;를 눌러 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The upgrade was not started: it could not be noted in the settings.</source>
        <translation>업그레이드가 시작되지 않았습니다: 설정에 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>The upgrade could not be noted in %1 (the disk may be full or the file write-protected). If the upgrade is cut off, the keyboard stays in update mode, and after a restart the program will not offer it the firmware again. Upgrade anyway?</source>
        <translation>업그레이드를 %1에 기록할 수 없습니다(디스크가 가득 찼거나 파일이 쓰기 금지되어 있을 수 있습니다). 업그레이드가 중단되면 키보드는 업데이트 모드에 머무르며, 다시 시작한 후에는 프로그램이 펌웨어를 다시 제공하지 않습니다. 그래도 업그레이드하시겠습니까?</translation>
    </message>
    <message>
        <source>The profile of %1 could not be read; it was kept as %2 and a new one was made</source>
        <translation>%1의 프로필을 읽을 수 없습니다. %2(으)로 보관하고 새 프로필을 만들었습니다</translation>
    </message>
    <message>
        <source>Another keyboard showed up in update mode and is left alone. Waiting for this keyboard to restart…</source>
        <translation>다른 키보드가 업데이트 모드로 나타났지만 그대로 둡니다. 이 키보드가 다시 시작되기를 기다리는 중…</translation>
    </message>
    <message>
        <source>The keyboard was disconnected.</source>
        <translation>키보드 연결이 끊겼습니다.</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(알 수 없음)</translation>
    </message>
    <message>
        <source>A keyboard waits in update mode on USB port %1; this keyboard was on port %2. Plug it back into port %2, or press Upgrade if it is this keyboard.</source>
        <translation>USB 포트 %1에서 키보드가 업데이트 모드로 대기 중입니다. 이 키보드는 포트 %2에 있었습니다. 포트 %2에 다시 꽂거나, 이 키보드가 맞으면 업그레이드를 누르십시오.</translation>
    </message>
    <message>
        <source>The keyboard in update mode that the question was about has left. Nothing was sent.</source>
        <translation>질문에서 말한 업데이트 모드의 키보드가 분리되었습니다. 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>The keyboard in update mode that the question was about is no longer on USB port %1. Nothing was sent.</source>
        <translation>질문에서 말한 업데이트 모드의 키보드가 더 이상 USB 포트 %1에 없습니다. 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>The keyboard in update mode that the question was about is on USB port %1 now, where another keyboard&apos;s upgrade was noted. Nothing was sent.</source>
        <translation>질문에서 말한 업데이트 모드의 키보드가 이제 USB 포트 %1에 있으며, 그 포트에는 다른 키보드의 업그레이드가 기록되어 있습니다. 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Keyboards wait in update mode on USB ports %1. Unplug all but this keyboard, then press Upgrade.</source>
        <translation>USB 포트 %1에서 여러 키보드가 업데이트 모드로 대기 중입니다. 이 키보드를 제외한 나머지를 모두 뽑은 다음 업그레이드를 누르십시오.</translation>
    </message>
    <message>
        <source>The keyboard&apos;s USB port cannot be read, so its update mode could not be told from another keyboard&apos;s. Nothing was sent.</source>
        <translation>키보드의 USB 포트를 읽을 수 없어 업데이트 모드를 다른 키보드와 구별할 수 없습니다. 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>The keyboard did not show up in update mode on its USB port. A keyboard in update mode whose port cannot be read was left alone.</source>
        <translation>키보드가 자신의 USB 포트에 업데이트 모드로 나타나지 않았습니다. 포트를 읽을 수 없는 업데이트 모드 키보드는 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>No keyboard waits in update mode. Plug this keyboard in, then press Upgrade.</source>
        <translation>업데이트 모드로 대기 중인 키보드가 없습니다. 이 키보드를 연결한 다음 업그레이드를 누르십시오.</translation>
    </message>
    <message>
        <source>A keyboard waits in update mode on USB port %1. %2 was on USB port %3 when its upgrade was cut off. Is the keyboard in update mode this one?

If it is another keyboard, it would take the wrong firmware and may stop working. Write the firmware of %2 to it?</source>
        <translation>USB 포트 %1에서 키보드가 업데이트 모드로 대기 중입니다. %2은(는) 업그레이드가 중단될 때 USB 포트 %3에 있었습니다. 업데이트 모드의 키보드가 이 키보드입니까?

다른 키보드라면 잘못된 펌웨어를 받아 작동하지 않을 수 있습니다. %2의 펌웨어를 기록하시겠습니까?</translation>
    </message>
    <message>
        <source>The list of unfinished firmware upgrades in %1 was damaged; the file was kept as %2 and the readable notes stay</source>
        <translation>%1의 완료되지 않은 펌웨어 업그레이드 목록이 손상되었습니다. 파일을 %2(으)로 보관했으며 읽을 수 있는 기록은 유지됩니다</translation>
    </message>
    <message>
        <source>The upgrade could not be noted in %1: it already holds %2 notes of upgrades that were cut off, the most it keeps. If the upgrade is cut off, the keyboard stays in update mode, and after a restart the program will not offer it the firmware again. Upgrade anyway?</source>
        <translation>업그레이드를 %1에 기록할 수 없습니다(중단된 업그레이드 기록이 이미 보관할 수 있는 최대치인 %2개입니다). 업그레이드가 중단되면 키보드는 업데이트 모드에 머무르며, 다시 시작한 후에는 프로그램이 펌웨어를 다시 제공하지 않습니다. 그래도 업그레이드하시겠습니까?</translation>
    </message>
    <message>
        <source>The profile of %1 could not be saved: %2</source>
        <translation>%1의 프로필을 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Another keyboard&apos;s upgrade was noted on USB port %1 too, so the keyboard in update mode there may be either one.</source>
        <translation>USB 포트 %1에는 다른 키보드의 업그레이드도 기록되어 있으므로, 그곳에서 업데이트 모드로 대기 중인 키보드는 둘 중 어느 것일 수도 있습니다.</translation>
    </message>
    <message>
        <source>A keyboard waits in update mode on USB port %1, where an unfinished upgrade of this keyboard was noted; it was there before the program started, so it may be another keyboard.</source>
        <translation>이 키보드의 끝나지 않은 업그레이드가 기록된 USB 포트 %1에서 키보드가 업데이트 모드로 대기 중입니다. 프로그램이 시작되기 전부터 그곳에 있었으므로 다른 키보드일 수 있습니다.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1, where an unfinished upgrade of this keyboard was noted, but the program did not see this keyboard leave that port, so it may be another keyboard.</source>
        <translation>이 키보드의 끝나지 않은 업그레이드가 기록된 USB 포트 %1에 업데이트 모드의 키보드가 나타났지만, 프로그램은 이 키보드가 그 포트에서 빠지는 것을 보지 못했으므로 다른 키보드일 수 있습니다.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1 after this keyboard answered again in application mode, so it may be another keyboard.</source>
        <translation>이 키보드가 애플리케이션 모드에서 다시 응답한 뒤에 USB 포트 %1에 업데이트 모드의 키보드가 나타났으므로 다른 키보드일 수 있습니다.</translation>
    </message>
    <message>
        <source>Another device was plugged into USB port %1 after this keyboard left it, so the keyboard in update mode there may be another one.</source>
        <translation>이 키보드가 USB 포트 %1에서 빠진 뒤에 그 포트에 다른 장치가 연결되었으므로, 그곳에서 업데이트 모드로 대기 중인 키보드는 다른 키보드일 수 있습니다.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1 long after this keyboard left that port, so it may be another keyboard.</source>
        <translation>이 키보드가 USB 포트 %1에서 빠진 지 한참 뒤에 그 포트에 업데이트 모드의 키보드가 나타났으므로 다른 키보드일 수 있습니다.</translation>
    </message>
    <message>
        <source>A keyboard showed up in update mode on USB port %1 long after the transfer to this keyboard broke off there, so it may be another keyboard.</source>
        <translation>USB 포트 %1에서 이 키보드로의 전송이 중단된 지 한참 뒤에 그 포트에 업데이트 모드의 키보드가 나타났으므로 다른 키보드일 수 있습니다.</translation>
    </message>
    <message>
        <source>A keyboard was found in update mode on USB port %1, but the program did not see when it came there, so it may be another keyboard.</source>
        <translation>USB 포트 %1에서 업데이트 모드의 키보드가 발견되었지만, 프로그램은 그것이 언제 그곳에 왔는지 보지 못했으므로 다른 키보드일 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 Press Upgrade only if it is this one.</source>
        <extracomment>Why the keyboard in update mode is asked about, then what to do.</extracomment>
        <translation>%1 이 키보드인 경우에만 업그레이드를 누르십시오.</translation>
    </message>
    <message>
        <source>%1: %2

Is the keyboard in update mode this one? If it is another keyboard, it would take the wrong firmware and may stop working. Write the firmware of %1 to it?</source>
        <extracomment>A keyboard&apos;s name, why the keyboard in update mode on its port is asked about, then the question.</extracomment>
        <translation>%1: %2

업데이트 모드의 키보드가 이 키보드입니까? 다른 키보드라면 잘못된 펌웨어를 받아 작동하지 않을 수 있습니다. %1의 펌웨어를 기록하시겠습니까?</translation>
    </message>
    <message>
        <source>Another keyboard&apos;s upgrade was noted on USB port %1 too. Press Upgrade only if the keyboard that waits there in update mode is this one.</source>
        <translation>USB 포트 %1에는 다른 키보드의 업그레이드도 기록되어 있습니다. 그곳에서 업데이트 모드로 대기 중인 키보드가 이 키보드인 경우에만 업그레이드를 누르십시오.</translation>
    </message>
    <message>
        <source>Settings, profiles and the log are not kept: the folder %1 could not be made</source>
        <translation>설정, 프로필 및 로그가 저장되지 않습니다: 폴더 %1을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Settings and profiles are not kept: the folder %1 could not be made</source>
        <translation>설정 및 프로필이 저장되지 않습니다: 폴더 %1을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source>The log is not kept: the folder %1 could not be made</source>
        <translation>로그가 저장되지 않습니다: 폴더 %1을(를) 만들 수 없습니다</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>마우스 버튼</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>왼쪽 버튼</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>가운데 버튼</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>오른쪽 버튼</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>측면 버튼: 뒤로</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>측면 버튼: 앞으로</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>휠 아래로</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>휠 위로</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>스나이퍼 키</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DMouseLightPage</name>
    <message>
        <source>Light Around</source>
        <translation>주변 조명</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>휠</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>로고</translation>
    </message>
</context>
<context>
    <name>DMousePage</name>
    <message>
        <source>DMousePage</source>
        <translation>DMousePage</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>DPI 순환</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>앞으로(좌)</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>뒤로(좌)</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>앞으로(우)</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>뒤로(우)</translation>
    </message>
</context>
<context>
    <name>DMousePerformanceView</name>
    <message>
        <source>DMousePerformanceView</source>
        <translation>DMousePerformanceView</translation>
    </message>
    <message>
        <source>Mouse Properties:</source>
        <translation>마우스 속성:</translation>
    </message>
    <message>
        <source>125Hz</source>
        <translation>125Hz</translation>
    </message>
    <message>
        <source>250Hz</source>
        <translation>250Hz</translation>
    </message>
    <message>
        <source>500Hz</source>
        <translation>500Hz</translation>
    </message>
    <message>
        <source>1000Hz</source>
        <translation>1000Hz</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>프로필 초기화</translation>
    </message>
    <message>
        <source>Windows mouse Properties</source>
        <translation>마우스 속성</translation>
    </message>
    <message>
        <source>No mouse settings command is set</source>
        <translation>마우스 설정 명령이 지정되지 않았습니다</translation>
    </message>
    <message>
        <source>Mouse settings could not start: %1</source>
        <translation>마우스 설정을 시작할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>멀티미디어</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시정지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>볼륨 낮추기</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>볼륨 높이기</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>내 PC</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>메일</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DOnboardPage</name>
    <message>
        <source>Empty</source>
        <translation>비어 있음</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Win 잠금 시:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows 키 사용 안 함</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4 사용 안 함</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB 사용 안 함</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB 사용 안 함</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>프로필 초기화</translation>
    </message>
    <message>
        <source>Wimdows Keyboard Properties</source>
        <translation>키보드 속성</translation>
    </message>
    <message>
        <source>No keyboard settings command is set</source>
        <translation>키보드 설정 명령이 지정되지 않았습니다</translation>
    </message>
    <message>
        <source>Keyboard settings could not start: %1</source>
        <translation>키보드 설정을 시작할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>배경 이미지</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>자동 시작</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>시스템 시작 시 실행(최소화)</translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation>시작 시 트레이로 최소화</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>닫으면 트레이로 이동</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>펌웨어 업데이트 확인</translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation>타오바오 스토어</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>피드백 보내기</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>응용 프로그램</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>업그레이드할 장치가 없습니다</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>설정을 저장했습니다</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>설정 저장 실패</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>블루</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>핑크</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>This language cannot be loaded</source>
        <translation>이 언어를 불러올 수 없습니다</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>한자</source>
        <translation>한자</translation>
    </message>
    <message>
        <source>한영</source>
        <translation>한영</translation>
    </message>
</context>
<context>
    <name>DTipInfoDia</name>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Do you want to save the current light mode to the device?</source>
        <translation>현재 조명 모드를 장치에 저장할까요?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>저장 안 함</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Upgrade Firmware</source>
        <translation>펌웨어 업그레이드</translation>
    </message>
    <message>
        <source>If the firmware is being upgraded, do not unplug the device!</source>
        <translation>펌웨어 업그레이드 중에는 장치를 분리하지 마세요!</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>업그레이드 완료</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>업그레이드 실패</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A keyboard&apos;s name, then what the line under the rows says about it.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DmouseConfigView</name>
    <message>
        <source>DmouseConfigView</source>
        <translation>DmouseConfigView</translation>
    </message>
    <message>
        <source>Enable X/Y</source>
        <translation>X/Y 개별</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>99999</source>
        <translation>99999</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
</context>
<context>
    <name>HeldNotices</name>
    <message>
        <source>%1 (×%2)</source>
        <translation>%1 (×%2)</translation>
    </message>
    <message>
        <source>Notices not shown: %1. They are in the daily log %2</source>
        <translation>표시되지 않은 알림: %1개. 일일 로그 %2에 기록되어 있습니다</translation>
    </message>
    <message>
        <source>Notices not shown: %1. The daily log could not be opened, so they are not kept</source>
        <translation>표시되지 않은 알림: %1개. 일일 로그를 열 수 없어 보관되지 않았습니다</translation>
    </message>
    <message>
        <source>Notices not shown: %1. The daily log %2 is full and does not hold them all</source>
        <translation>표시되지 않은 알림: %1개. 일일 로그 %2이(가) 가득 차서 모두 기록되지는 않았습니다</translation>
    </message>
    <message>
        <source>Notices not shown: %1. The daily log %2 could not be written and does not hold them all</source>
        <translation>표시되지 않은 알림: %1개. 일일 로그 %2에 쓸 수 없어 모두 기록되지는 않았습니다</translation>
    </message>
</context>
<context>
    <name>InterfaceDirection</name>
    <message>
        <source>LTR</source>
        <comment>The direction in which this language is written: LTR (left to right) or RTL (right to left)</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>한국어/영어</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Like name:</source>
        <translation>장치 이름:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>현재 버전:</translation>
    </message>
    <message>
        <source>Upgrade progress:</source>
        <translation>진행률:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>새 버전:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
</context>
<context>
    <name>XmlDocument</name>
    <message>
        <source>larger than %1 KB (%2 bytes)</source>
        <translation>%1KB(%2바이트)를 넘습니다</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>%1단계보다 깊게 중첩됩니다</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>속성이 %1개를 넘는 요소를 포함합니다</translation>
    </message>
    <message>
        <source>made of more than %1 items (elements, texts, comments and other markup count %2, attributes 1)</source>
        <translation>%1개가 넘는 단위로 이루어집니다(요소, 텍스트, 주석 및 기타 마크업은 각각 %2개, 속성은 1개로 계산)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>권한이 거부되었습니다</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>장치에 남은 공간이 없습니다</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>디스크 할당량을 초과했습니다</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>읽기 전용 파일 시스템입니다</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>해당 파일이나 디렉터리가 없습니다</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>열린 파일이 너무 많습니다</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>입출력 오류입니다</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
    <message>
        <source>it may not be written</source>
        <translation>쓰기가 허용되지 않습니다</translation>
    </message>
    <message>
        <source>the file would be %1</source>
        <translation>저장하면 파일이 %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
</context>
<context>
    <name>keyboardKeyTool</name>
    <message>
        <source>Play once</source>
        <translation>1회 재생</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>여러 번 재생</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>연속 재생 켜기/끄기</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>키를 누르는 동안 재생</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>볼륨 높이기</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>볼륨 낮추기</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시정지</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>내 PC</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>메일</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>왼쪽 버튼</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>가운데 버튼</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>오른쪽 버튼</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>휠 위로</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>휠 아래로</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>측면 버튼: 앞으로</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>측면 버튼: 뒤로</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>바탕 화면 보기</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>내 PC 열기</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>PC 잠금</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>키 재지정</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>키 조합</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>멀티미디어</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>프로필 전환</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>프로필:</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>앱 실행</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>재지정할 수 없음</translation>
    </message>
</context>
<context>
    <name>keyboardPage</name>
    <message>
        <source>한영</source>
        <translation>한영</translation>
    </message>
    <message>
        <source>한자</source>
        <translation>한자</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>이름 변경</translation>
    </message>
</context>
<context>
    <name>onboardExplainDia</name>
    <message>
        <source>APP mode:</source>
        <translation>앱 모드:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, the function of button customization can only be used when the app is opened. The customized content can only be saved on the computer, and it does not support downloading to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;앱 모드에서는 키 사용자 설정이 앱이 열려 있을 때만 작동합니다. 설정은 컴퓨터에만 저장되며 키보드로 다운로드할 수 없습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Onboard Editor:</source>
        <translation>온보드:</translation>
    </message>
    <message>
        <source>In onboard editing mode, the interactive light effect is invalid.</source>
        <translation>온보드 편집 모드에서는 인터랙티브 조명 효과가 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;키 사용자 설정을 키보드에 다운로드하여 저장할 수 있습니다. 기본 레이어와 FN1 레이어의 두 레이어가 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default layer:</source>
        <translation>기본 레이어:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press the key directly to send the code.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;키를 바로 누르면 코드가 전송됩니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>FN1 layer:</source>
        <translation>FN1 레이어:</translation>
    </message>
    <message>
        <source>1.Select a key and set it to FN1.</source>
        <translation>1. 키를 선택하여 FN1로 지정합니다.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2.Send the code by combining with the custom FN1 key.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;2. 지정한 FN1 키와 함께 누르면 코드가 전송됩니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>레이어:</translation>
    </message>
    <message>
        <source>Default Layer.</source>
        <translation>기본 레이어.</translation>
    </message>
    <message>
        <source>FN Layer – Factory Preset FN functions.</source>
        <translation>FN 레이어 – 출고 시 설정된 FN 기능.</translation>
    </message>
    <message>
        <source>FN1 Layer – Can be customized.</source>
        <translation>FN1 레이어 – 사용자 설정 가능.</translation>
    </message>
</context>
<context>
    <name>onboardKeyboardKeyTool</name>
    <message>
        <source>Cannot be remapped</source>
        <translation>재지정할 수 없음</translation>
    </message>
</context>
<context>
    <name>onboardProfileMenuToolWidget</name>
    <message>
        <source>Create New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>QWERTY</source>
        <translation>QWERTY</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>Mac</translation>
    </message>
    <message>
        <source>Dvorak</source>
        <translation>Dvorak</translation>
    </message>
    <message>
        <source>Clean layer</source>
        <translation>레이어 지우기</translation>
    </message>
</context>
<context>
    <name>proFileOperateMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>이름 변경</translation>
    </message>
</context>
</TS>
